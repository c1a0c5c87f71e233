#pragma once

#include "dormant/http/http_contracts.h"

namespace Http {

/// Makes requests over the platform's HTTP. An address that starts with "/" lies under the endpoint, and only
/// addresses there get the client's credentials unasked.
class EngineHttpClient : public Object, public IHttpClient {
public:
    explicit EngineHttpClient(const std::string& endpoint)
        : Endpoint(endpoint.substr(0, endpoint.find_last_not_of('/') + 1)) {}

    Table& Headers() override { return headers; }
    std::shared_ptr<IHttpGetRequest> Get(const std::string& url) override;
    std::shared_ptr<IHttpPostRequest> Post(const std::string& url, std::string postData = {}) override;
    std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url, std::string outputPath) override;

    const std::string Endpoint;

private:
    template <class Request>
    std::shared_ptr<Request> Create(const std::string& url);
    bool IsUnderEndpoint(const std::string& url) const;

    Table headers;
};

}  // namespace Http
