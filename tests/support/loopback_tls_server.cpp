#include "tests/support/loopback_tls_server.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

namespace {

// P-256, valid for a hundred years, subject and alternative name 127.0.0.1, signed by itself.
const char kKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgbOnpRZ3hr0e63FWW
deX0J4IZVxidcRQS2nIsNcR3HTahRANCAAS3D9NRGCKENzq55qvsV9EPYxWIbvMA
E7F9V+kacpYp6zLbkzAexGH/0DgRHShQWC24xsKcW7vyScHAiG1rKeLj
-----END PRIVATE KEY-----
)";
const char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBjzCCATagAwIBAgIUVpHXiq2dur2MegJWjrGhMKTg8BowCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIwOTE0NDEyNloYDzIxMjYxMTE1
MTQ0MTI2WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAS3D9NRGCKENzq55qvsV9EPYxWIbvMAE7F9V+kacpYp6zLbkzAexGH/
0DgRHShQWC24xsKcW7vyScHAiG1rKeLjo2QwYjAdBgNVHQ4EFgQUmczUm3mZPt72
JD/cDcx2mKHe5RMwHwYDVR0jBBgwFoAUmczUm3mZPt72JD/cDcx2mKHe5RMwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0cAMEQC
IAWteCM4JFv3040ERwDVXU8XrVuv4iPzDaA+0Tat0F5EAiBjN8hgRMVbk7uJzADy
/NP0Y+W/SxarL7s7izQ4sDekXg==
-----END CERTIFICATE-----
)";

}  // namespace

LoopbackTlsServer::LoopbackTlsServer()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(QByteArray(kCertificate)));
    configuration.setPrivateKey(QSslKey(QByteArray(kKey), QSsl::Ec));
    server_.setSslConfiguration(configuration);
    server_.listen(QHostAddress::LocalHost);
}

QString LoopbackTlsServer::baseAddress() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(server_.serverPort());
}
