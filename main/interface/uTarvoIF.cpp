// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTarvoIF.h"

#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

TvynTarvoIF::TvynTarvoIF()
{
    // A missing or failing library is logged by the registry; the functions are registered all the same.
    IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));

    IF->Funkcje.Ins(QStringLiteral("Sst_Email_Is_Valid"), &TvynTarvoIF::Sst_Email_Is_Valid);
    IF->Funkcje.Ins(QStringLiteral("Sst_Nip_Is_Valid"), &TvynTarvoIF::Sst_Nip_Is_Valid);
    IF->Funkcje.Ins(QStringLiteral("Sst_Load_Help_Links"), &TvynTarvoIF::Sst_Load_Help_Links);
    IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                    &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
}

QVariant TvynTarvoIF::Sst_Email_Is_Valid(TvynParametry *p)
{
    return tarvo::EmailPoprawny(p ? p->Val(QStringLiteral("ADRES_EMAIL")).toString() : QString());
}

QVariant TvynTarvoIF::Sst_Nip_Is_Valid(TvynParametry *p)
{
    return tarvo::NipPoprawny(p ? p->Val(QStringLiteral("NIP")).toString() : QString());
}

QVariant TvynTarvoIF::Sst_Load_Help_Links(TvynParametry *)
{
    // The first row of a key holds; a later row of it, or a second run, adds nothing and logs nothing.
    const QString grupa = QStringLiteral("SST_HELP_LINKS");
    for (const tarvo::LinkPomocy &link : tarvo::LinkiPomocy()) {
        const QString klucz = QString::fromUtf16(link.klucz);
        if (!IF->Konfiguracja.Exs(grupa) || !IF->Konfiguracja.Val()->Exs(klucz))
            IF->SetKnf(grupa, klucz, QString::fromUtf16(link.sciezka));
    }
    return QVariant();
}

QVariant TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych(TvynParametry *p)
{
    const int kod = p ? p->iVal(QStringLiteral("NUMER"), 0) : 0;
    return tarvo::KomunikatProcedury(kod);
}
