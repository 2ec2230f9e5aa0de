/*
 * Builds a P-256 key and a certificate signed with it in memory through OpenSSL, and returns both
 * as PEM text. The OpenSSL objects made here are held by smart pointers with their own free
 * functions, so an exception half way still releases them. Issuer and subject are the same, so a
 * client accepts the certificate only when told to trust it directly.
 */
#include "tests/support/TestCertificate.h"

#include "platform/base/Exceptions.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace Orvinel::SolvaneApp::Testing {
namespace {

template <typename Object, typename Free>
auto Own(Object* object, Free free)
{
    if (!object)
        throw Exception("Cannot make a certificate.");
    return std::unique_ptr<Object, Free>(object, free);
}

QByteArray Capture(const std::function<void(BIO*)>& write)
{
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    write(memory.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    // The bytes belong to the BIO, so they are copied out before it is freed on return.
    return {bytes, size};
}

} // namespace

TestCertificate TestCertificate::Create()
{
    // Valid for long in both directions, for programs that run under a faked time.
    constexpr long Validity = 20L * 365 * 24 * 60 * 60;
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owned = Own(X509_new(), X509_free);
    X509* certificate = owned.get();

    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -Validity);
    X509_gmtime_adj(X509_getm_notAfter(certificate), Validity);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Solvane tests"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key.get());
    // Clients compare the host they connect to with these names, so a server reached under another
    // name fails that check.
    const auto hosts = Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"),
                           X509_EXTENSION_free);
    X509_add_ext(certificate, hosts.get(), -1);
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate, key.get(), EVP_sha256());

    return {
        Capture([&](BIO* out) { PEM_write_bio_X509(out, certificate); }),
        Capture([&](BIO* out) { PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
    };
}

} // namespace Orvinel::SolvaneApp::Testing
