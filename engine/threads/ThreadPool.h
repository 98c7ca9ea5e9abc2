#pragma once
// A pool of worker threads for tasks that may run briefly or loop for as long as a level lives.
//
// Workers are started on demand: a task that finds no idle worker starts a new one, up to the
// maximum, so tasks that loop for a long time do not starve short ones until the maximum is
// reached; beyond it, tasks wait in order for a free worker. The minimum number of workers is
// started at once and kept; workers above it leave after idling for the retire time.
//
// A task that throws is logged and reported as failed; the worker carries on. Shutting down
// drops the tasks not yet started, asks running ones to stop (through the stop token of the
// stoppable kind of task) and joins every worker, so a running task that ignores both its stop
// token and its own stop flag keeps shutdown waiting. The destructor shuts down.

#include "engine/threads/TaskHandle.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>

namespace sc {

class ThreadPool {
 public:
  using Task = std::function<void()>;
  // For tasks that loop: the token is stopped when the pool shuts down.
  using StoppableTask = std::function<void(std::stop_token)>;

  static constexpr std::chrono::milliseconds kDefaultIdleRetire{5000};

  // The processors of this machine, at least 1.
  static int processorCount();

  // Limits of 0 and processorCount().
  ThreadPool();
  // Invalid limits are logged and replaced by those of the default constructor.
  ThreadPool(int minWorkers, int maxWorkers, std::chrono::milliseconds idleRetire = kDefaultIdleRetire);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Needs 0 <= minWorkers <= maxWorkers and maxWorkers >= 1; otherwise logs, keeps the old limits
  // and returns false. Raising a limit starts the workers it allows at once (for the minimum, or
  // for waiting tasks); lowering the maximum lets the surplus leave as soon as they are idle.
  bool setLimits(int minWorkers, int maxWorkers);
  int minWorkers() const;
  int maxWorkers() const;
  int workerCount() const;

  // An empty task, or one given after shutdown, is refused with a log line and reported dropped.
  TaskHandle enqueue(Task task);
  TaskHandle enqueue(StoppableTask task);

  // Must not be called from one of this pool's own tasks (that is logged and ignored).
  void shutdown();

 private:
  struct Job {
    StoppableTask run;
    std::promise<TaskOutcome> outcome;
  };
  using WorkerList = std::list<std::thread>;

  void runWorker(WorkerList::iterator self);
  void runJob(Job job);
  void startWorkersLocked();
  bool startWorkerLocked();
  void retireLocked(WorkerList::iterator self);
  int workerCountLocked() const;

  mutable std::mutex mutex_;
  std::condition_variable workChanged_;
  std::deque<Job> queue_;
  WorkerList workers_;
  WorkerList retired_;
  std::stop_source stopSource_;
  std::chrono::milliseconds idleRetire_;
  int minWorkers_ = 0;
  int maxWorkers_ = 1;
  int busyWorkers_ = 0;
  bool stopping_ = false;
};

}  // namespace sc
