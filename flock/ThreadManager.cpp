/*
 * Keeps the list of live worker tasks and wakes them once per update. DoTask creates the manager
 * on first use, starts the task on the shared pool and lists it; each update then signals the
 * event its loop waits on. The list is only touched under processesLock_, and Reset empties it on
 * scene unload, destruction and quit.
 */
#include "flock/ThreadManager.h"

#include "core/Runtime.h"
#include "engine/core/World.h"

#include <algorithm>

namespace FishFlock {

sc::ThreadPool& ThreadManager::Pool() {
  static sc::ThreadPool pool(sc::ThreadPool::processorCount(), sc::ThreadPool::processorCount());
  return pool;
}

std::shared_ptr<ThreadProcess> ThreadManager::DoTask(std::function<void()> callback, sc::World* world) {
  // Later calls reuse this manager, so their world argument has no effect while it exists.
  if (!singleton) {
    sc::World& host = world ? *world : Brindle::Gameplay::Runtime::world();
    sc::GameObject& object = host.createObject(kObjectName);
    host.keepAcrossLoads(object);
    instance = sc::Ref<sc::GameObject>(object);
    singleton = sc::Ref<ThreadManager>(object.addComponent<ThreadManager>());
  }
  std::shared_ptr<ThreadProcess> process = ThreadProcess::Start(std::move(callback), Pool());
  ThreadManager& manager = *singleton;
  sc::MonitorLock::Guard guard(manager.processesLock_);
  manager.processes.push_back(process);
  return process;
}

void ThreadManager::EndTask(const std::shared_ptr<ThreadProcess>& process) {
  if (!process) return;
  // Comes before the manager lookup, so the task stops even with no manager left. Stop only clears
  // a flag: a waiting worker notices it when its wait ends, after kWakeTimeout at the latest.
  process->Stop();
  ThreadManager* manager = singleton.get();
  if (!manager) return;
  sc::MonitorLock::Guard guard(manager->processesLock_);
  std::erase(manager->processes, process);
}

void ThreadManager::Reset() {
  sc::MonitorLock::Guard guard(processesLock_);
  for (const auto& process : processes) process->Stop();
  processes.clear();
}

std::size_t ThreadManager::processCount() {
  sc::MonitorLock::Guard guard(processesLock_);
  return processes.size();
}

void ThreadManager::OnStart() {
  listen(world().sceneUnloaded, [this](const sc::Scene&) { Reset(); });
}

void ThreadManager::OnUpdate() {
  sc::MonitorLock::Guard guard(processesLock_);
  for (const auto& process : processes) process->AutoEvt.set();
}

void ThreadManager::OnDestroy() { Reset(); }

void ThreadManager::OnApplicationQuit() { Reset(); }

}  // namespace FishFlock
