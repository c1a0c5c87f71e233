/*
 * Runs one HTTP transfer on libcurl's multi interface, without a thread of its own. The
 * constructor and the setters prepare the easy handle, and sending attaches it to the multi
 * handle. From then on the exchange advances only inside IsDone, which records the outcome once
 * curl reports the end or fails. The shared state sits in a heap object, because curl keeps its
 * address as the target for received bytes.
 */
#include "platform/web_request.h"

#include <curl/curl.h>
#include <strings.h>

#include <fstream>

namespace Platform {
namespace {

constexpr const char* protocols = "http,https";
constexpr long maxRedirects = 32;

/// Keeps the spelling under which the header is already known.
void SetIgnoringCase(WebRequest::Headers& headers, const std::string& name, std::string value) {
    const auto known = std::ranges::find_if(
        headers, [&](const auto& header) { return strcasecmp(header.first.c_str(), name.c_str()) == 0; });
    // Setting "content-type" after "Content-Type" changes the value of the one entry and adds no
    // second.
    headers.Set(known == headers.end() ? name : known->first, std::move(value));
}

}  // namespace

struct WebRequest::Transfer {
    // The easy handle leaves the multi handle before either is cleaned up. The header list goes
    // last, since curl does not copy it and the easy handle refers to it until then.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headerLines);
    }

    // curl passes an element size of 1, so the count is in bytes. Returning any other number than
    // the count makes curl end the transfer with a write error, which is how a full disk is
    // noticed.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        if (self->file.is_open()) return self->file.write(bytes, count) ? count : 0;
        self->body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode result) {
        isDone = true;
        // Closing flushes the stream, so it must come before the check for failure: a last write
        // that fails then counts as a network error.
        if (file.is_open()) file.close();
        isNetworkError = result != CURLE_OK || file.fail();
        if (!isNetworkError) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        // The -1 selects the last request of a redirect chain, so the headers are those of the
        // final response. Each header is passed back in to get the one after it.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            // HTTP/2 sends names in lower case, and callers ask for this one by name.
            SetIgnoringCase(responseHeaders, strcasecmp(header->name, "ETag") ? header->name : "ETag", header->value);
        }
        curl_multi_remove_handle(multi, easy);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headerLines = nullptr;
    Headers requestHeaders;
    Headers responseHeaders;
    std::ofstream file;
    std::string body;
    long code = 0;
    bool isDone = false;
    bool isNetworkError = false;
};

WebRequest::WebRequest(const std::string& url) : transfer(std::make_unique<Transfer>()) {
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirects are held to the same schemes, so a server cannot lead the request to a "file:"
    // address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
}

WebRequest::~WebRequest() = default;

void WebRequest::SetPostBody(const std::string& body, const std::string& contentType) {
    // The size must be set first: the next option copies that many bytes, and without it would
    // stop at the first zero byte.
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, body.data());
    SetHeader("Content-Type", contentType);
}

void WebRequest::SetOutputFile(const std::string& path) {
    transfer->file.open(path, std::ios::binary | std::ios::trunc);
    if (!transfer->file) throw IoError("Cannot write " + path);
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
    // A line break would end this header and begin another within the request.
    if ((name + value).find_first_of("\r\n") != std::string::npos) throw ArgumentError("A header holds a line break");
    SetIgnoringCase(transfer->requestHeaders, name, value);
}

void WebRequest::Send() {
    for (const auto& [name, value] : transfer->requestHeaders) {
        // To curl, "Name:" with nothing after it means that the header is to be removed; "Name;"
        // sends it with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headerLines = curl_slist_append(transfer->headerLines, line.c_str());
    }
    curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headerLines);
    curl_multi_add_handle(transfer->multi, transfer->easy);
}

bool WebRequest::IsDone() {
    constexpr int maxRounds = 256;  // Drains what has arrived, without holding up the frame.
    // Starting `ready` at 1 gives an unfinished exchange at least one round per call. The wait
    // below has a timeout of 0, so it only counts the sockets with activity, and the loop ends
    // when there are none.
    for (int round = 0, ready = 1, running = 0; !transfer->isDone && ready > 0 && round < maxRounds; ++round) {
        if (curl_multi_perform(transfer->multi, &running) != CURLM_OK) transfer->Finish(CURLE_RECV_ERROR);
        if (const CURLMsg* message = curl_multi_info_read(transfer->multi, &running)) {
            // The result is passed by value, because the message does not outlive the handle's
            // removal in Finish.
            transfer->Finish(message->data.result);
        }
        curl_multi_wait(transfer->multi, nullptr, 0, 0, &ready);
    }
    return transfer->isDone;
}

void WebRequest::Abort() {
    // An exchange that has ended keeps its outcome; one still under way ends as a network error
    // with code 0.
    if (!transfer->isDone) transfer->Finish(CURLE_ABORTED_BY_CALLBACK);
}

bool WebRequest::IsNetworkError() const {
    return transfer->isNetworkError;
}

int WebRequest::ResponseCode() const {
    return static_cast<int>(transfer->code);
}

const WebRequest::Headers& WebRequest::ResponseHeaders() const {
    return transfer->responseHeaders;
}

const std::string& WebRequest::Body() const {
    return transfer->body;
}

std::string WebRequest::Escape(std::string_view text) {
    // curl_easy_escape takes a length of 0 as a request to measure the text itself, and a
    // string_view need not end in a zero byte. Other text is encoded by its given length: "a b"
    // becomes "a%20b".
    if (text.empty()) return "";
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

}  // namespace Platform
