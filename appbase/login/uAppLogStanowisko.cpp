// SPDX-License-Identifier: GPL-3.0-or-later
// AppLog: this workstation's row of KOMPUTERY in the database in use, registered on first use.
#include "uAppLogLogin.h"

#include "Identifiers.h"
#include "IniFile.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogPomoc.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QPrinterInfo>
#include <QSysInfo>

namespace AppLog {

namespace {

const QString kStanowisko = QStringLiteral("stanowisko");
const QString kProdukcyjne = QStringLiteral("stanowisko_produkcyjne");
const QString kKomputer = QStringLiteral("komputer");
const QString kTyp = QStringLiteral("TYP_STANOWISKA");
const QString kProdukcyjny = QStringLiteral("2");
const QString kNiezarejestrowany =
    QStringLiteral("Ten komputer nie jest jeszcze zarejestrowany jako stanowisko. Pierwsze uruchomienie programu na "
                   "tym stanowisku musi wykonać administrator lub użytkownik z prawem do konfiguracji.");

constexpr int kDlugoscKodu = 35;   // KOMPUTERY.KOD
constexpr int kProbKodu = 100;

// The computer as the operating system names it, with automatic backups on; a code another
// computer's row holds already gets the first free suffix "-2", "-3" ..., so that no two
// workstations share one.
TAppMapa propozycja(TvynTable *komputery)
{
    const QString host = QSysInfo::machineHostName();
    QString kod = host.left(kDlugoscKodu);
    TAppMapa wiersz;
    for (int n = 2; n <= kProbKodu && komputery->SelectRecordEqual(&wiersz, QStringLiteral("KOD"), kod, true) > 0;
         ++n) {
        const QString przyrostek = u'-' + QString::number(n);
        kod = host.left(kDlugoscKodu - przyrostek.size()) + przyrostek;
    }
    // Backups on ("Zawsze"): the backups' own rule keeps them to one a day for the database.
    return {{QStringLiteral("KOD"), kod},
            {QStringLiteral("NAZWA_KOMPUTERA"),
             QString(host + QStringLiteral(" (") + QSysInfo::prettyProductName() + u')').left(100)},
            {QStringLiteral("KOPIE_AUTOMATYCZNE"), QStringLiteral("0")}};
}

bool rejestracjaAutomatyczna()
{
    return IF->Knf(QStringLiteral("PROGRAM_NAME")).toString() == QLatin1String("ZUNO");
}

// Who may register a computer: the administrator or a holder of the configuration right.
bool mozeRejestrowac()
{
    return vynIntValue(&AppData->Uzytkownik(), QStringLiteral("ADMINISTRATOR"), 0) == 1
        || AppData->Val(mapy::kUzytkownik, QStringLiteral("VYN")) == u"1"
        || LogCommon::Uprawnienie(QStringLiteral("UPR_ADM_KNF"), QStringLiteral("1"));
}

// The workstation form of the configuration module; without it an administrator is registered silently,
// as every other user is, instead of being shut out of a program that cannot show the form.
bool formularzStanowiska()
{
    if (AppIF->Edits.Val(IDX("MI_KMP")))
        return true;
    IF->Log->Warning(
        QStringLiteral("Brak formularza stanowiska (MI_KMP): stanowisko zostanie zarejestrowane automatycznie."));
    return false;
}

// The silent registration: the new row's id, 0 when it could not be written.
int zarejestrujAppLogStanowisko(TvynTable *komputery, TAppMapa d)
{
    const QStringList drukarki = QPrinterInfo::availablePrinterNames();
    if (!drukarki.isEmpty())
        d[QStringLiteral("DRUKARKA_DOMYSLNA")] = drukarki.first();
    QString id;
    if (TvynTable *konfiguracja = AppIF->Tables.Val(IDX("MI_KNF")))
        konfiguracja->SelectFieldPk(id, QStringLiteral(" GEN_ID( G_KMP_ID, 1 ) "), QStringLiteral("1"));
    d[QStringLiteral("ID")] = id;
    d[QStringLiteral("AUTOODSWIEZANIE")] = QStringLiteral("0");
    d[QStringLiteral("PORT_NAME")] = QStringLiteral("COM1");
    d[QStringLiteral("BAUD_RATE")] = QStringLiteral("R_9600");
    d[QStringLiteral("UZT_ID")] = QStringLiteral("0");
    d[kTyp] = QStringLiteral("0");
    QString kolumna;
    const int wynik = komputery->Insert(&d, kolumna, true, true);
    if (wynik == 1)
        return vynIntValue(&d, QStringLiteral("ID"), 0);
    AppIF->Blad(wynik, komputery->getDescription(kolumna), vynKmn::kmnBlad);
    IF->Log->Error(QStringLiteral("Rejestracja stanowiska nie powiodła się: ") + QString::number(wynik));
    return 0;
}

int wczytaj(QWidget *owner)
{
    TvynTable *komputery = AppIF->Tables.Val(IDX("MI_KMP"));
    vyn::rtl::IniFile *bazy = AppDM->BazyIni.get();
    if (!komputery || !bazy)
        return 0;
    const QString sekcja = AppDM->GetDBAliasName();
    int n = bazy->ReadInteger(sekcja, kStanowisko, 0);
    const int p = bazy->ReadInteger(sekcja, kProdukcyjne, 0);

    TAppMapa wiersz;
    const int znalezione = komputery->SelectRecordPk(&wiersz, QString::number(n), true);
    const bool brakProdukcyjnego = znalezione == 1 && vynIntValue(&wiersz, kTyp, 0) == 2 && p == 0;

    if (n < 1 || znalezione < 1) {
        if (!rejestracjaAutomatyczna() && !mozeRejestrowac()) {
            IF->Log->Warning(QStringLiteral("Komputer nie jest zarejestrowany, a użytkownik %1 nie ma prawa do "
                                            "konfiguracji: stanowisko nie zostało zarejestrowane.")
                                 .arg(AppData->Val(mapy::kUzytkownik, QStringLiteral("KOD"))));
            AppIF->Kom(kNiezarejestrowany, vynKmn::kmnInformacja);
            return 0;
        }
        TAppMapa d = propozycja(komputery);
        n = rejestracjaAutomatyczna() || !formularzStanowiska() ? zarejestrujAppLogStanowisko(komputery, d)
                                                                : RejestracjaKomputera(&d, owner);
        if (n > 0) {
            // The start looks the workstation up under "stanowisko": it goes there for every kind.
            QString typ = QStringLiteral("0");
            komputery->SelectFieldPk(typ, kTyp, QString::number(n));
            bazy->WriteInteger(sekcja, kStanowisko, n);
            if (typ == kProdukcyjny)
                bazy->WriteInteger(sekcja, kProdukcyjne, n);
        }
    } else if (brakProdukcyjnego) {
        bazy->WriteInteger(sekcja, kProdukcyjne, n);
    }
    return n;
}

}   // namespace

QString IdentyfikatorKomputera()
{
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? QSysInfo::machineHostName() : QString::fromLatin1(id);
}

bool DefinicjaTegoKomputera(vyn::rtl::IniFile *bazy, const QString &sekcja)
{
    if (!bazy || !bazy->SectionExists(sekcja))
        return false;
    const QString ten = IdentyfikatorKomputera();
    const QString zapisany = bazy->ReadString(sekcja, kKomputer, QString());
    const bool obca = !zapisany.isEmpty() && zapisany != ten;
    if (obca) {
        for (const QString &klucz : {kStanowisko, kProdukcyjne, QStringLiteral("konfiguracja")})
            bazy->DeleteKey(sekcja, klucz);
        IF->Log->Info(QStringLiteral("Definicja bazy %1 pochodzi z innego komputera: to stanowisko zostanie "
                                     "zarejestrowane osobno, z własnym katalogiem konfiguracji.")
                          .arg(sekcja));
    }
    if (zapisany != ten)
        bazy->WriteString(sekcja, kKomputer, ten);
    return obca;
}

int WczytajNumerStanowiska(QWidget *owner)
{
    if (!AppIF || !AppDM || !AppData)
        return 0;
    try {
        return wczytaj(owner);
    } catch (...) {
        IF->Log->Error(QStringLiteral("WczytajNumerStanowiska: ") + AppLogPomoc::OpisWyjatku());
        return 0;
    }
}

int RejestracjaKomputera(TAppMapa *propozycja, QWidget *owner)
{
    AppIF->Kom(QStringLiteral("Jest to pierwsze uruchomienie systemu na tym stanowisku. Wciśnij OK, aby dokonać "
                              "rejestracji komputera."),
               vynKmn::kmnInformacja);
    const int indeks = IDX("MI_KMP");
    const TEditFormOpener formularz = AppIF->Edits.Val(indeks);
    // The proposal is the new record's values: the form shows them in its fields.
    TAppMapa params;
    const int wynik = formularz ? formularz(indeks, false, QStringLiteral("0"), &params, propozycja, owner) : 0;
    if (wynik < 1)
        AppIF->Kom(QStringLiteral("Dopóki komputer nie zostanie zarejestrowany, korzystanie z programu na tym "
                                  "stanowisku nie będzie możliwe."),
                   vynKmn::kmnInformacja);
    return wynik;
}

}   // namespace AppLog
