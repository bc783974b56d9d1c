/*
 * Speaks WebDAV through libcurl, with one blocking transfer and a fresh handle for each request.
 * CheckAccess, Fetch and Store all go through Request, which fills a Response from libcurl's
 * callbacks; they then turn its curl code and HTTP status into the store's own results. The tag
 * from a Fetch goes back in a later Store, so the server can refuse to overwrite a newer copy.
 * Abort sets a flag that Request reads before starting and during the transfer, and nothing here
 * clears it again.
 */
#include "platform/cloud/WebDavSavedGameStore.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <memory>

#include "platform/cloud/SavedGameFile.h"

namespace fm {

namespace {

using Status = GameServices::Status;

// libcurl wants its global set-up once per process, before any handle.
void InitCurlOnce() {
    // A static local is initialised once even when several threads arrive together, so later
    // stores reuse the first set-up.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

// Other codes, such as 500 or an unfollowed 301, become InternalError.
Status StatusOfHttp(long code) {
    if (code == 401 || code == 403) return Status::AuthenticationError;
    if (code == 408 || code == 504) return Status::TimeOut;
    return Status::InternalError;
}

} // namespace

// What one request gathers. libcurl's callbacks get its address, so it must stay in place until
// the transfer ends.
struct WebDavSavedGameStore::Response {
    CURLcode curl = CURLE_OK;
    long http = 0;
    std::string body;
    std::string etag;
    bool tooLarge = false;
    const std::atomic<bool>* aborted = nullptr;

    // For a request already judged a failure: a 200 would come out as InternalError here. The size
    // is tested first because stopping an oversized body also makes libcurl report an error, which
    // would hide the real reason.
    Status Failure() const {
        if (tooLarge) return Status::BadInput;
        if (curl == CURLE_OPERATION_TIMEDOUT) return Status::TimeOut;
        if (curl != CURLE_OK) return Status::InternalError;
        return StatusOfHttp(http);
    }
};

WebDavSavedGameStore::WebDavSavedGameStore(Account account, long timeoutSeconds)
    : _account(std::move(account)), _timeoutSeconds(timeoutSeconds) {
    InitCurlOnce();
}

WebDavSavedGameStore::Response WebDavSavedGameStore::Request(const std::string& method,
                                                             const std::string& url, std::string_view body,
                                                             std::string_view ifMatch) const {
    Response response;
    response.aborted = &_aborted;
    if (_aborted) {
        response.curl = CURLE_ABORTED_BY_CALLBACK;
        return response;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.curl = CURLE_FAILED_INIT;
        return response;
    }
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.c_str());
    // Keeps libcurl from using signals for its timeouts, which are unsuitable in a program with
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, _timeoutSeconds);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, _timeoutSeconds);
    // Only the address given: no redirects elsewhere, and plain HTTP nowhere the settings did not allow it.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_account.user.empty()) {
        // With both allowed, libcurl asks the server what it offers and prefers Digest, which does
        // not send the password itself.
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
        curl_easy_setopt(h, CURLOPT_USERNAME, _account.user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, _account.password.c_str());
    }
    // Tells libcurl to expect no body; with the method name alone it would wait for one that a
    // HEAD answer never brings.
    if (method == "HEAD") curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    if (method == "PUT") {
        // libcurl does not copy this data, so the body must outlive the transfer. The explicit
        // size lets it hold zero bytes and lack a terminator. This option alone would make a POST;
        // the custom method above turns it into PUT.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    curl_slist* headers = nullptr;
    if (!ifMatch.empty()) headers = curl_slist_append(headers, ("If-Match: " + std::string(ifMatch)).c_str());
    // Replaces the form type that libcurl would otherwise announce for such a body.
    if (method == "PUT") headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
    // The list is not copied either, so its owner has to live until the transfer is done.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);

    curl_easy_setopt(h, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(
        h, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto& r = *static_cast<Response*>(user);
            const size_t n = size * count;
            // Tested before appending, so the body never grows past 1048576 bytes. A return value
            // other than n makes libcurl stop with a write error.
            if (r.body.size() + n > SavedGameFile::kMaxBytes) {
                r.tooLarge = true;
                return 0; // ends the transfer
            }
            r.body.append(data, n);
            return n;
        });
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &response);
    curl_easy_setopt(
        h, CURLOPT_HEADERFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto& r = *static_cast<Response*>(user);
            const size_t n = size * count;
            std::string line(data, n);
            // Header names ignore case, so the first five characters are lowered before comparing.
            // The line 'ETag: "abc"' gives '"abc"': blanks and the line end go, but the quotes
            // stay, since If-Match needs the tag exactly as sent.
            std::string lower = line.substr(0, 5);
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (lower == "etag:") {
                std::string value = line.substr(5);
                const auto first = value.find_first_not_of(" \t");
                const auto last = value.find_last_not_of(" \t\r\n");
                r.etag = first == std::string::npos ? "" : value.substr(first, last - first + 1);
            }
            return n;
        });
    // libcurl leaves progress calls off by default, and without them the abort flag would go
    // unseen during a transfer. A non-zero return ends it.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &response);
    curl_easy_setopt(
        h, CURLOPT_XFERINFOFUNCTION, +[](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            return static_cast<Response*>(user)->aborted->load() ? 1 : 0;
        });

    response.curl = curl_easy_perform(h);
    // The code stays 0 when no answer arrived.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.http);
    return response;
}

// A file in the collection is asked for: servers refuse to show a collection itself to plain HTTP, but
// answer for a file, with 404 once the credentials pass. A collection not made yet is fine too: the first
// save makes it.
Status WebDavSavedGameStore::CheckAccess() {
    const Response r = Request("HEAD", _account.url + ".fablemoor-sign-in", {}, {});
    if (r.curl != CURLE_OK) return r.Failure();
    if ((r.http >= 200 && r.http < 300) || r.http == 404) return Status::Success;
    return r.Failure();
}

SavedGameStore::Fetched WebDavSavedGameStore::Fetch(std::string_view name) {
    Fetched fetched;
    const Response r = Request("GET", _account.url + std::string(name), {}, {});
    // Nothing stored yet is a valid answer: success, with the body absent.
    if (r.curl == CURLE_OK && r.http == 404) {
        fetched.status = Status::Success;
        return fetched;
    }
    if (r.curl != CURLE_OK || r.http != 200) {
        fetched.status = r.Failure();
        return fetched;
    }
    fetched.status = Status::Success;
    fetched.body = r.body;
    fetched.etag = r.etag;
    return fetched;
}

SavedGameStore::StoreResult WebDavSavedGameStore::Store(std::string_view name, std::string_view body,
                                                        std::string_view ifMatch) {
    StoreResult result;
    const std::string url = _account.url + std::string(name);
    Response r = Request("PUT", url, body, ifMatch);
    // WebDAV servers answer 409 when the parent collection is missing. The result of MKCOL is not
    // examined, because the second PUT shows whether it helped. MKCOL makes one level, so the
    // folder above must exist.
    if (r.curl == CURLE_OK && r.http == 409) {
        // The collection does not exist yet.
        Request("MKCOL", _account.url, {}, {});
        r = Request("PUT", url, body, ifMatch);
    }
    // 412 means the If-Match tag no longer fits. The status keeps its default InternalError, so
    // callers have to look at the outcome first.
    if (r.curl == CURLE_OK && r.http == 412) {
        result.outcome = Stored::Changed;
        return result;
    }
    if (r.curl != CURLE_OK || r.http < 200 || r.http >= 300) {
        result.status = r.Failure();
        return result;
    }
    result.outcome = Stored::Ok;
    result.status = Status::Success;
    return result;
}

// The address without any user or password written into it.
std::string WebDavSavedGameStore::Describe() const {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* shown = nullptr;
    // A null value removes that part of the address. The chain stops at the first failure, so the
    // text is used only when the user and password are gone.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, _account.url.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_USER, nullptr, 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &shown, 0) != CURLUE_OK)
        return "a WebDAV server";
    std::string text = shown;
    curl_free(shown);
    return text;
}

} // namespace fm
