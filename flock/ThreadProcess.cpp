#include "flock/ThreadProcess.h"

#include "engine/core/Log.h"

namespace FishFlock {

ThreadProcess::ThreadProcess(std::function<void()> work) : callback(std::move(work)) {}

std::shared_ptr<ThreadProcess> ThreadProcess::Start(std::function<void()> callback, sc::ThreadPool& pool) {
  auto process = std::make_shared<ThreadProcess>(std::move(callback));
  // The loop holds the task, so ending it early frees nothing the worker still reads.
  pool.enqueue([process](std::stop_token stop) { process->Loop(stop); });
  return process;
}

void ThreadProcess::Loop(std::stop_token stop) {
  while (running && !stop.stop_requested()) {
    if (callback) callback();
    ++runs_;
    AutoEvt.waitFor(kWakeTimeout);
  }
  finished_ = true;
}

}  // namespace FishFlock
