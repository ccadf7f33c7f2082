/*
 * Makes a throw-away self-signed certificate for the name localhost, with either an EC P-256 key
 * or a 2048-bit RSA key, signs it with SHA-256, and writes the certificate and private key as PEM
 * files named cert.pem and key.pem in the given folder. It returns the two paths, so a second call
 * in the same folder overwrites the earlier pair. Key and certificate are freed before returning;
 * only the files remain.
 */
#include "tls_identity.h"

#include <cstdio>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace skua::server::test {

TlsIdentity MakeSelfSignedIdentity(const std::filesystem::path& folder, KeyKind kind) {
    EVP_PKEY* key = kind == KeyKind::Ec ? EVP_EC_gen("P-256") : EVP_RSA_gen(2048);
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("cannot make a test identity");
    // The value 2 is X.509 version 3, as versions count from zero.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Backdated an hour so the certificate is already valid when it is made; it expires a day
    // later.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer set to the subject's own name and signed with its own key, which makes it
    // self-signed.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());

    // Both files are written into `folder`, so a second call there replaces the first pair.
    const TlsIdentity identity{folder / "cert.pem", folder / "key.pem"};
    FILE* certFile = std::fopen(identity.certificate.c_str(), "w");
    FILE* keyFile = std::fopen(identity.key.c_str(), "w");
    PEM_write_X509(certFile, cert);
    PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(certFile);
    std::fclose(keyFile);
    X509_free(cert);
    EVP_PKEY_free(key);
    return identity;
}

}  // namespace skua::server::test
