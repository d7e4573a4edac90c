// SPDX-License-Identifier: GPL-3.0-or-later
// The bank-statement import of LogFnn: the report chosen, the file read and checked whole (markers,
// account number, operation lines, the report's period) before anything is written, then every
// line booked in one transaction of its own: all of them or none.

#include "Convert.h"
#include "Cp1250.h"
#include "FileDialog.h"
#include "Identifiers.h"
#include "uAppConst.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uLogFnn.h"
#include "uWyciag.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

namespace {

const QString kZnacznikOperacji =
    QStringLiteral("#Data operacji;#Data księgowania;#Opis operacji;#Kwota;#Saldo po operacji;");
const QString kZnacznikRachunku = QStringLiteral("#Numer rachunku;");
constexpr int kDlugoscOpisu = 500;

void informacja(const QString &tekst)
{
    AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

bool pytanie(const QString &tekst)
{
    return AppIF->Kom(tekst, vynKmn::kmnZapytanie) == vynKmn::odpTak;
}

QString cyfry(QString tekst)
{
    tekst.removeIf([](QChar c) { return !c.isDigit(); });
    return tekst;
}

// The statement file chosen by the user as lines; false when cancelled or unreadable.
bool wczytajPlik(QStringList &linie)
{
    // Owned by the application, as the program's other file dialogs of logic objects.
    vyn::rtl::FileDialogRequest zadanie;
    zadanie.filter = QStringLiteral("Wszystkie pliki(*.*);;MBank CSV (*.csv)");
    zadanie.folder = AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU")) : QString();
    const QString plik = vyn::rtl::fileDialog(zadanie);
    if (plik.isEmpty())
        return false;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\n|\r"));
    linie = vyn::rtl::decodeText(f.readAll()).split(koniecLinii);
    return true;
}

// The value map of one operation line for the report, with the kinds' keys of a receipt and a
// disbursement.
TAppMapa wierszOperacji(const csh::TPozycjaWyciagu &p, const QString &rkb, int kp, int kw)
{
    const double kwota = vyn::rtl::StrToFloatDef(p.wartosci.at(QStringLiteral("KWOTA")), 0);
    const bool wplyw = kwota >= 0;
    return {
        {QStringLiteral("FK_RKB"), rkb},
        {QStringLiteral("DATA_WYSTAWIENIA"), p.wartosci.at(QStringLiteral("DATA_KS"))},
        {QStringLiteral("KIERUNEK"), wplyw ? QStringLiteral("1") : QStringLiteral("-1")},
        {QStringLiteral("KWOTA"), vyn::rtl::FloatToStr(std::fabs(kwota))},
        {QStringLiteral("SERIA"), QString()},
        {QStringLiteral("NUMER_OBCY"), csh::DelWhiteChars(p.wartosci.at(QStringLiteral("TYTUL"))).left(kDlugoscOpisu)},
        {QStringLiteral("FK_DKM"), QString::number(wplyw ? kp : kw)}};
}

}   // namespace

int LogFnn::ImportujWyciag(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    int id = AppLog::vynIntValue(params, QStringLiteral("FK_RKB"), 0);
    if (id < 0) {
        const int wybor = IDX("MI_RKBWYB");
        TAppMapa puste;
        id = AppIF->fmLista(wybor, true, -1, wybor, &puste, owner);
    }
    if (id <= 0)
        return 0;
    const QString rkb = QString::number(id);
    const TAppMapa raport = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_RKB")), rkb);
    if (AppLog::vynValue(&raport, QStringLiteral("STATUS")).trimmed() != u"0") {
        informacja(QStringLiteral("Import wyciągu jest możliwy tylko do otwartego raportu kasowego/bankowego."));
        return 0;
    }
    if (Prawo(Polecenie::Dodaj, QStringLiteral("0")) <= 0)
        return 0;
    QStringList linie;
    if (!wczytajPlik(linie))
        return 0;
    const QString tekst = linie.join(u'\n');
    if (!tekst.contains(kZnacznikOperacji)) {
        informacja(QStringLiteral("Nieprawidłowa struktura pliku. Nie odnaleziono bloku operacji."));
        return 0;
    }
    if (!tekst.contains(kZnacznikRachunku)) {
        informacja(QStringLiteral("Nieprawidłowa struktura pliku. Nie odnaleziono bloku numeru rachunku."));
        return 0;
    }
    const csh::TWyciag wyciag = csh::GetValues(linie);
    if (wyciag.zlaLinia > 0) {
        informacja(QStringLiteral("Nie można zaimportować wyciągu. Wiersz %1 pliku zawiera nieprawidłową kwotę (%2).")
                       .arg(wyciag.zlaLinia)
                       .arg(wyciag.zlaLiczba));
        return 0;
    }
    if (wyciag.pozycje.empty()) {
        informacja(QStringLiteral("Nie znaleziono prawidłowych pozycji wyciągu."));
        return 0;
    }
    // Another account's statement is booked here only when the user says so.
    const TAppMapa rejestr = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_RBN")),
                                                      AppLog::vynValue(&raport, QStringLiteral("FK_RBN")));
    const QString rachunekRejestru = AppLog::vynValue(&rejestr, QStringLiteral("NR_RACHUNKU")).trimmed();
    const QString rachunekWyciagu = csh::NumerRachunku(linie);
    if (!cyfry(rachunekRejestru).isEmpty() && cyfry(rachunekRejestru) != cyfry(rachunekWyciagu)
        && !pytanie(QStringLiteral("Numer rachunku wyciągu (%1) różni się od numeru rachunku rejestru (%2). "
                                   "Czy kontynuować import?")
                        .arg(rachunekWyciagu, rachunekRejestru)))
        return 0;
    const QDate od = csh::Dzien(AppLog::vynValue(&raport, QStringLiteral("DATA_WYSTAWIENIA")));
    const QDate do_ = csh::Dzien(AppLog::vynValue(&raport, QStringLiteral("DATA_ZAMKNIECIA")));
    for (const csh::TPozycjaWyciagu &p : wyciag.pozycje) {
        const QDate ks = csh::Dzien(p.wartosci.at(QStringLiteral("DATA_KS")));
        if (ks < od || ks > do_) {
            informacja(QStringLiteral("Nie można zaimportować wyciągu. Jedna lub więcej pozycji wyciągu nie zawiera "
                                      "się w przedziale czasowym raportu kasowego/bankowego."));
            return 0;
        }
    }
    if (!pytanie(
            QStringLiteral("Zostanie zaimportowanych %1 pozycji wyciągu. Czy kontynuować?").arg(wyciag.pozycje.size())))
        return 0;

    // What every line shares is looked up once: the kinds, the currency, user, rate type and rate.
    const int kp = LogCommon::DokumentSystemowy(QStringLiteral("KP"));
    const int kw = LogCommon::DokumentSystemowy(QStringLiteral("KW"));
    TAppMapa wspolne{{QStringLiteral("FK_RKB"), rkb}};
    UzupelnijDomyslne(&wspolne);
    const csh::TPozycjaWyciagu *odrzucona = nullptr;
    int powod = 0;
    const int wynik = ::WTransakcji(*this, [&] {
        for (const csh::TPozycjaWyciagu &p : wyciag.pozycje) {
            TAppMapa wiersz = wierszOperacji(p, rkb, kp, kw);
            wiersz.insert(wspolne.begin(), wspolne.end());
            if (const int r = WstawNowyRekord(&wiersz); r <= 0) {
                odrzucona = &p;
                powod = r;
                return r < 0 ? r : -1;
            }
        }
        return 1;
    });
    if (odrzucona) {
        informacja(
            QStringLiteral("Nie można zaimportować wyciągu. Pozycja z wiersza %1 pliku (data księgowania %2, "
                           "kwota %3) nie została zapisana (kod błędu %4). Nie zaimportowano żadnej pozycji.")
                .arg(odrzucona->linia)
                .arg(odrzucona->wartosci.at(QStringLiteral("DATA_KS")), odrzucona->wartosci.at(QStringLiteral("KWOTA")))
                .arg(powod));
        return 0;
    }
    return wynik > 0 ? 1 : 0;
}
