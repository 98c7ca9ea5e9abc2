/*
 * Runs queued jobs on a list of threads that grows and shrinks between two limits. enqueue adds a
 * job and starts a worker if too few are free; each worker loops in runWorker, taking jobs in
 * order until it is surplus, idle for too long or told to stop. The queue, thread lists, limits
 * and counters are guarded by mutex_, which is released while a job runs. A worker cannot join
 * itself, so it moves its thread to retired_, and a later enqueue, setLimits or shutdown joins it.
 */
#include "engine/threads/ThreadPool.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace sc {

namespace {

// Lets shutdown() notice that it was called from one of the pool's own workers, which it
// would otherwise try to join.
thread_local const ThreadPool* currentPool = nullptr;

// The result is set before the handle is handed out, so waiting on it returns at once. The shared
// state outlives the local promise.
TaskHandle droppedHandle() {
  std::promise<TaskOutcome> outcome;
  outcome.set_value(TaskOutcome::Dropped);
  return TaskHandle(outcome.get_future().share());
}

// An exception that left a thread's function would end the whole process, so both kinds are caught
// here and turned into Failed.
TaskOutcome runCaught(const ThreadPool::StoppableTask& task, std::stop_token token) {
  try {
    task(std::move(token));
    return TaskOutcome::Completed;
  } catch (const std::exception& e) {
    log::error("ThreadPool: a task failed: {}", e.what());
  } catch (...) {
    log::error("ThreadPool: a task failed with something that is not an exception");
  }
  return TaskOutcome::Failed;
}

// Call this without holding mutex_: during shutdown the workers need that mutex to leave their
// loop, and joining under it would deadlock.
void joinAll(std::list<std::thread>& threads) {
  for (std::thread& thread : threads) thread.join();
  threads.clear();
}

}  // namespace

int ThreadPool::processorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

ThreadPool::ThreadPool() : ThreadPool(0, processorCount()) {}

ThreadPool::ThreadPool(int minWorkers, int maxWorkers, std::chrono::milliseconds idleRetire)
    : idleRetire_(std::max(idleRetire, std::chrono::milliseconds(0))) {
  if (!setLimits(minWorkers, maxWorkers)) setLimits(0, processorCount());
}

ThreadPool::~ThreadPool() { shutdown(); }

bool ThreadPool::setLimits(int minWorkers, int maxWorkers) {
  WorkerList finished;
  {
    std::lock_guard lock(mutex_);
    if (minWorkers < 0 || maxWorkers < 1 || minWorkers > maxWorkers) {
      log::warn("ThreadPool: worker limits {}..{} make no sense; keeping {}..{}", minWorkers, maxWorkers,
                minWorkers_, maxWorkers_);
      return false;
    }
    minWorkers_ = minWorkers;
    maxWorkers_ = maxWorkers;
    if (!stopping_) startWorkersLocked();
    finished.swap(retired_);
  }
  // Wakes all idle workers, since lowering the maximum may make several of them surplus and each
  // has to notice that itself.
  workChanged_.notify_all();
  joinAll(finished);
  return true;
}

int ThreadPool::minWorkers() const {
  std::lock_guard lock(mutex_);
  return minWorkers_;
}

int ThreadPool::maxWorkers() const {
  std::lock_guard lock(mutex_);
  return maxWorkers_;
}

int ThreadPool::workerCount() const {
  std::lock_guard lock(mutex_);
  return workerCountLocked();
}

TaskHandle ThreadPool::enqueue(Task task) {
  if (!task) {
    log::warn("ThreadPool: refused an empty task");
    return droppedHandle();
  }
  return enqueue(StoppableTask([task = std::move(task)](std::stop_token) { task(); }));
}

TaskHandle ThreadPool::enqueue(StoppableTask task) {
  if (!task) {
    log::warn("ThreadPool: refused an empty task");
    return droppedHandle();
  }
  std::promise<TaskOutcome> outcome;
  TaskHandle handle(outcome.get_future().share());
  WorkerList finished;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      log::warn("ThreadPool: refused a task after shutdown");
      return droppedHandle();
    }
    // The job must be queued before startWorkersLocked, which compares the queue's length with the
    // number of free workers.
    queue_.push_back(Job{std::move(task), std::move(outcome)});
    startWorkersLocked();
    finished.swap(retired_);
  }
  // One idle worker is enough for one job. A newly started worker needs no signal because it looks
  // at the queue before it waits.
  workChanged_.notify_one();
  joinAll(finished);
  return handle;
}

void ThreadPool::shutdown() {
  if (currentPool == this) {
    log::error("ThreadPool: shutdown called from one of the pool's own tasks; ignored");
    return;
  }
  std::deque<Job> dropped;
  WorkerList toJoin;
  {
    std::lock_guard lock(mutex_);
    // Once this is set, enqueue refuses jobs and no more workers start, so the lists taken below
    // are complete. A later call finds them empty.
    stopping_ = true;
    dropped.swap(queue_);
    toJoin.splice(toJoin.end(), workers_);
    toJoin.splice(toJoin.end(), retired_);
  }
  stopSource_.request_stop();
  workChanged_.notify_all();
  if (!dropped.empty()) log::info("ThreadPool: shutting down, dropped {} queued tasks", dropped.size());
  for (Job& job : dropped) {
    // Follows the same order as runJob, so a Dropped result also means that the captures are gone.
    job.run = nullptr;
    job.outcome.set_value(TaskOutcome::Dropped);
  }
  joinAll(toJoin);
}

void ThreadPool::runWorker(WorkerList::iterator self) {
  currentPool = this;
  // The starting thread holds this mutex until it has stored the std::thread in *self, so the
  // worker cannot move its list entry before that is done.
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // Checked before the queue, so a surplus worker leaves even when jobs are waiting; the
    // remaining workers take those.
    if (workerCountLocked() > maxWorkers_) {
      retireLocked(self);
      return;
    }
    if (queue_.empty()) {
      const bool woken = workChanged_.wait_for(lock, idleRetire_, [this] {
        return stopping_ || !queue_.empty() || workerCountLocked() > maxWorkers_;
      });
      // A timeout alone is not enough to leave: a worker that belongs to the minimum goes round
      // the loop and waits again.
      if (!woken && workerCountLocked() > minWorkers_) {
        retireLocked(self);
        return;
      }
      continue;
    }
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++busyWorkers_;
    // Running without the lock lets other workers proceed and lets the job itself enqueue more
    // work. busyWorkers_ marks this worker as unavailable meanwhile.
    lock.unlock();
    runJob(std::move(job));
    lock.lock();
    --busyWorkers_;
  }
}

void ThreadPool::runJob(Job job) {
  const TaskOutcome result = runCaught(job.run, stopSource_.get_token());
  // Release what the task captured before anyone waiting on its handle is told it finished.
  job.run = nullptr;
  job.outcome.set_value(result);
}

void ThreadPool::startWorkersLocked() {
  // Every worker not running a task (idle, or just started) will take one queued task.
  const auto belowMinimum = [this] { return workerCountLocked() < minWorkers_; };
  // With 3 workers, 2 of them busy, and 2 queued jobs, 2 > 1 asks for another worker; with 4 it is
  // 2 > 2 and the loop ends. The subtraction cannot go below zero, as busy workers stay in
  // workers_ until shutdown, after which this is not called.
  const auto tasksUnserved = [this] {
    return queue_.size() > workers_.size() - static_cast<std::size_t>(busyWorkers_) &&
           workerCountLocked() < maxWorkers_;
  };
  // A failed start ends the loop, which would otherwise retry forever while the system has no
  // threads to give.
  while ((belowMinimum() || tasksUnserved()) && startWorkerLocked()) {
  }
}

bool ThreadPool::startWorkerLocked() {
  // The empty entry comes first because the new thread needs an iterator to its own place in the
  // list. If the start fails, the entry is erased so it is not counted as a worker.
  workers_.emplace_back();
  const auto self = std::prev(workers_.end());
  try {
    *self = std::thread(&ThreadPool::runWorker, this, self);
  } catch (const std::system_error& e) {
    workers_.erase(self);
    log::error("ThreadPool: cannot start a worker thread ({}); staying at {} workers", e.what(),
               workers_.size());
    return false;
  }
  return true;
}

// Splicing moves the list node itself, so the std::thread is not touched while it runs and
// iterators to other workers stay valid.
void ThreadPool::retireLocked(WorkerList::iterator self) { retired_.splice(retired_.end(), workers_, self); }

int ThreadPool::workerCountLocked() const { return static_cast<int>(workers_.size()); }

}  // namespace sc
