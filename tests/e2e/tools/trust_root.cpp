// trust_root add|remove <certificate.der>: puts a certificate into the current user's trusted
// root store of the Wine prefix, or takes it out again, so that a loopback https server with that
// certificate is trusted by WinHTTP.
#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <vector>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 2;
    FILE* file = _wfopen(argv[2], L"rb");
    if (!file)
        return 3;
    std::vector<BYTE> der;
    for (int ch; (ch = fgetc(file)) != EOF;)
        der.push_back(static_cast<BYTE>(ch));
    fclose(file);
    const HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
    if (!store)
        return 4;
    PCCERT_CONTEXT certificate = CertCreateCertificateContext(X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()));
    BOOL done = FALSE;
    if (certificate && wcscmp(argv[1], L"add") == 0)
        done = CertAddCertificateContextToStore(store, certificate, CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    else if (certificate && wcscmp(argv[1], L"remove") == 0)
    {
        PCCERT_CONTEXT stored = CertFindCertificateInStore(store, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, certificate, nullptr);
        done = !stored || CertDeleteCertificateFromStore(stored);
    }
    if (certificate)
        CertFreeCertificateContext(certificate);
    CertCloseStore(store, 0);
    return done ? 0 : 5;
}
