// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynTarvoIF: the product configuration. Its constructor loads the first cipher library into the
// registry IF (module SZYFROWANIE_DCPCRYPT) and registers the program's named functions:
//     Sst_Email_Is_Valid                       ADRES_EMAIL -> bool
//     Sst_Nip_Is_Valid                         NIP -> bool
//     Sst_Load_Help_Links                      fills the configuration group SST_HELP_LINKS
//     Komunikaty_Bledow_Procedur_Skladowanych  NUMER -> the message of a stored-procedure result
// The functions keep no state, so they answer as long as the process lives, also after the object
// is gone. A name already registered keeps its earlier function.
//
//     TvynParametry p(QStringLiteral("NIP"), nip);
//     if (IF->F(QStringLiteral("Sst_Nip_Is_Valid"), &p).toBool()) ...

#include <QString>
#include <QVariant>
#include <span>

class TvynParametry;

class TvynTarvoIF
{
public:
    TvynTarvoIF();
    TvynTarvoIF(const TvynTarvoIF &) = delete;
    TvynTarvoIF &operator=(const TvynTarvoIF &) = delete;

    // The named functions, as registered.
    static QVariant Sst_Email_Is_Valid(TvynParametry *p);
    static QVariant Sst_Nip_Is_Valid(TvynParametry *p);
    static QVariant Sst_Load_Help_Links(TvynParametry *p);
    static QVariant Komunikaty_Bledow_Procedur_Skladowanych(TvynParametry *p);
};

namespace tarvo {

// The checks behind the named functions.
bool EmailPoprawny(const QString &adres);
bool NipPoprawny(const QString &nip);

// One registration of a help page: the component name of a window and its page path.
struct LinkPomocy
{
    const char16_t *klucz;
    const char16_t *sciezka;
};
// Every registration in its order; a repeated key is refused by the registry, the first stays.
std::span<const LinkPomocy> LinkiPomocy();

// The message of a stored-procedure result code; empty for a code without a row.
QString KomunikatProcedury(int kod);
// A row whose message is written out.
struct KomunikatWiersz
{
    int kod;
    const char16_t *tekst;
};
// The two lists of codes whose message is the generic system-error text, with the code's digits
// ("Wystąpił błąd systemowy! [110]") and with the code as it is ("... [-301]").
std::span<const int> KodyOgolneBezZnaku();
std::span<const int> KodyOgolneZeZnakiem();
// The rows whose message is written out, the irregular generic ones included.
std::span<const KomunikatWiersz> KomunikatySzczegolowe();
// The rows of this system's own codes, beyond that table: sentences without a code.
std::span<const KomunikatWiersz> KomunikatyWlasne();

}   // namespace tarvo
