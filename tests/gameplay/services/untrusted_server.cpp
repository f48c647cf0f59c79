/*
 * Runs an HTTPS server on a loopback port with a certificate made and signed on the spot. The
 * members of Running do the work as they are built: write the files, load them, bind a port and
 * listen on a thread. The constructor returns once the server is running.
 */
#include "gameplay/services/untrusted_server.h"

#include "platform/user_folders.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <thread>

namespace gm {
namespace {

// A key and a certificate for 127.0.0.1 that it signs itself, for an hour.
void WriteSelfSigned(const std::string& certificatePath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // X.509 counts its versions from 0, so 2 stands for version 3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    // Signed last, because the signature covers the fields set above.
    X509_sign(certificate, key, EVP_sha256());

    FILE* keyFile = std::fopen(keyPath.c_str(), "wb");
    PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(keyFile);
    FILE* certificateFile = std::fopen(certificatePath.c_str(), "wb");
    PEM_write_X509(certificateFile, certificate);
    std::fclose(certificateFile);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

std::string Written(const TemporaryFolder& folder, const char* name) {
    return folder.Path() + "/" + name;
}

} // namespace

// The order of the members matters: each needs those before it. They are destroyed in reverse, so
// the thread is joined while the server still exists.
struct UntrustedServer::Running {
    TemporaryFolder Folder;
    // The comma operator turns a call that returns nothing into an initializer, which places it
    // between the folder and the server.
    bool IsWritten = (WriteSelfSigned(Written(Folder, "cert.pem"), Written(Folder, "key.pem")), true);
    httplib::SSLServer Server{Written(Folder, "cert.pem").c_str(), Written(Folder, "key.pem").c_str()};
    int Port = Server.bind_to_any_port("127.0.0.1");
    std::jthread Thread{[this] { Server.listen_after_bind(); }};
};

UntrustedServer::UntrustedServer() : _running(std::make_unique<Running>()) {
    while (!_running->Server.is_running())
        std::this_thread::yield();
}

UntrustedServer::~UntrustedServer() {
    // Ends the listening; without it the join in the thread's destructor would never return.
    _running->Server.stop();
}

std::string UntrustedServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_running->Port) + path;
}

void UntrustedServer::Serve(const std::string& path, std::string text) {
    _running->Server.Get(path, [text](const httplib::Request&, httplib::Response& response) {
        response.set_content(text, "text/plain");
    });
}

} // namespace gm
