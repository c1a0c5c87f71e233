#pragma once

#include "engine/engine.h"
#include "framework/assets/www.h"

/// Calls back when an operation is done: inside the call if it is already. The handle can cancel the wait.
namespace Modules::General::PendingOperationExtension {

TaskBase RunWhenDone(const TaskBase& operation, Callback<> callback);
TaskBase RunWhenDone(std::shared_ptr<const WWW> operation, Callback<> callback);

}  // namespace Modules::General::PendingOperationExtension
