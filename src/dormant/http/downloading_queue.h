#pragma once

#include "dormant/http/http_contracts.h"

namespace Http {

struct DownloadFileResponse {
    int ResponseCode = 0;
    OptionalText Path;  ///< Only for a new file.
    OptionalText ETag;  ///< For a new file, and for one that has not changed.
};

/// A file to fetch. `path` must not be that of the caller's present copy: a 304 or a failure leaves no file there.
class DownloadFileRequest {
public:
    /// The token, cancelled on the main thread, ends the task at once; the download itself goes on.
    DownloadFileRequest(std::string url, std::string path, OptionalText eTag, std::stop_token cancellationToken = {});

    TaskOf<DownloadFileResponse> Task() const { return completion.GetTask(); }

    // The first outcome counts.
    void TrySetResult(DownloadFileResponse response) { completion.SetResult(std::move(response)); }
    void TrySetException(std::exception_ptr error) { completion.SetException(std::move(error)); }
    void TrySetCanceled();

    const std::string Url;
    const std::string Path;
    const OptionalText ETag;
    const std::stop_token CancellationToken;

private:
    TaskSource<DownloadFileResponse> completion;
    std::stop_callback<std::function<void()>> onCanceled;
};

/// Downloads files one at a time, in order, each with one retry.
class DownloadingQueue : public Object {
public:
    explicit DownloadingQueue(std::shared_ptr<IHttpClient> client) : client(std::move(client)) {}

    /// For the runs that start from now on.
    void SetExecutionCancellationToken(std::stop_token token) { executionCancellationToken = std::move(token); }
    void Enqueue(std::shared_ptr<DownloadFileRequest> request);
    bool InProgress() const { return inProgress; }

private:
    Task ExecuteAsync(std::stop_token cancellationToken);
    Task Download(std::shared_ptr<DownloadFileRequest> request, std::stop_token cancellationToken);

    std::shared_ptr<IHttpClient> client;
    std::deque<std::shared_ptr<DownloadFileRequest>> queue;
    std::stop_token executionCancellationToken;
    bool inProgress = false;
};

}  // namespace Http
