#include "dormant/http/downloading_queue.h"

#include "dormant/http/policies.h"

namespace Http {
namespace {

DownloadFileResponse Summarize(const HttpDownloadFileResponse& response) {
    const int code = response.ResponseCode;
    if (code == HttpResponseCode::Ok) return {code, response.OutputPath, response.ETag()};
    return {code, std::nullopt, code == HttpResponseCode::NotModified ? response.ETag() : std::nullopt};
}

}  // namespace

DownloadFileRequest::DownloadFileRequest(std::string url, std::string path, OptionalText eTag,
                                         std::stop_token cancellationToken)
    : Url(std::move(url)),
      Path(std::move(path)),
      ETag(std::move(eTag)),
      CancellationToken(std::move(cancellationToken)),
      onCanceled(CancellationToken, [this] { TrySetCanceled(); }) {}

void DownloadFileRequest::TrySetCanceled() {
    Task().Cancel();
    TrySetException(std::make_exception_ptr(CanceledError("The download was canceled.")));
}

void DownloadingQueue::Enqueue(std::shared_ptr<DownloadFileRequest> request) {
    queue.push_back(std::move(request));
    if (!inProgress) RunTask(this, ExecuteAsync(executionCancellationToken));
}

Task DownloadingQueue::ExecuteAsync(std::stop_token cancellationToken) {
    inProgress = true;
    while (!queue.empty()) {
        const std::shared_ptr<DownloadFileRequest> request = queue.front();
        queue.pop_front();
        if (cancellationToken.stop_requested()) {
            request->TrySetCanceled();
        } else {
            co_await Download(request, cancellationToken);
        }
    }
    inProgress = false;
}

Task DownloadingQueue::Download(std::shared_ptr<DownloadFileRequest> request, std::stop_token cancellationToken) {
    try {
        const auto download = client->DownloadFile(request->Url, request->Path);
        download->IfNonMatch(request->ETag);
        const auto repeater = AddUniformRepeater(download);
        const HttpDownloadFileResponse response = co_await repeater->SendAsync(cancellationToken);
        request->TrySetResult(Summarize(response));
    } catch (const CanceledError&) {
        request->TrySetCanceled();
    } catch (...) {
        request->TrySetException(std::current_exception());
    }
}

}  // namespace Http
