// SPDX-License-Identifier: GPL-3.0-or-later
// The bank-statement import of LogFnn: the report chosen, the file read and checked whole (markers,
// account number, operation lines, the report's period) before anything is written, the reading
// off the window's thread under the wait window, then every line booked in one transaction of its
// own: all of them or none.

#include "Convert.h"
#include "Cp1250.h"
#include "FileDialog.h"
#include "Identifiers.h"
#include "PluralForms.h"
#include "uAppConst.h"
#include "uAppCzekaj.h"
#include "uAppDM.h"
#include "uAppGraniceKolumn.h"
#include "uvynDbTechIBC.h"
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
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

using csh::kZnacznikOperacji;
using csh::kZnacznikRachunku;

// An operation's title as its column holds it: cut to the characters the database declares.
QString tytul(const csh::TPozycjaWyciagu &p)
{
    const AppGranice::TGranicaKolumny g =
        AppGranice::GranicaKolumny(QStringLiteral("FINANSE"), QStringLiteral("NUMER_OBCY"));
    const QString caly = csh::DelWhiteChars(p.wartosci.at(QStringLiteral("TYTUL")));
    return g.rodzaj == AppGranice::TGranicaKolumny::Rodzaj::Tekst ? caly.left(g.znaki) : caly;
}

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

// The statement file chosen by the user; empty when cancelled.
QString wybierzPlik()
{
    // Owned by the application, as the program's other file dialogs of logic objects.
    vyn::rtl::FileDialogRequest zadanie;
    // The window names the one format it reads.
    zadanie.caption = QStringLiteral("Import wyciągu bankowego z pliku MBank CSV (*.csv)");
    zadanie.filter = QStringLiteral("Wszystkie pliki(*.*);;MBank CSV (*.csv)");
    zadanie.folder = AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU")) : QString();
    return vyn::rtl::fileDialog(zadanie);
}

// What the file gives before any question: its lines, the markers found, the operations parsed and
// the account number. Made off the window's thread: no widget, no database.
struct TOdczytWyciagu
{
    bool otwarty = false;
    bool blokOperacji = false;
    bool blokRachunku = false;
    csh::TLinieWyciagu plik;
    csh::TWyciag wyciag;
    QString rachunek;
};

TOdczytWyciagu czytajWyciag(const QString &sciezka)
{
    TOdczytWyciagu odczyt;
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return odczyt;
    odczyt.otwarty = true;
    odczyt.plik = csh::DekodujWyciag(f.readAll());
    const QStringList &linie = odczyt.plik.linie;
    const auto zawiera = [&linie](const QString &znacznik) {
        return std::any_of(linie.cbegin(), linie.cend(),
                           [&znacznik](const QString &l) { return l.contains(znacznik); });
    };
    odczyt.blokOperacji = zawiera(kZnacznikOperacji);
    odczyt.blokRachunku = zawiera(kZnacznikRachunku);
    if (odczyt.blokOperacji && odczyt.blokRachunku) {
        odczyt.wyciag = csh::GetValues(linie, odczyt.plik.zleKodowanie);
        odczyt.rachunek = csh::NumerRachunku(linie);
    }
    return odczyt;
}

// The contractors a statement's titles can name, read once for the import: by a bank account of
// theirs (26 digits) and by their tax number (10 digits), each written with blanks or dashes or
// without. A number two contractors share names neither.
class TKontrahenciWyciagu
{
public:
    TKontrahenciWyciagu()
    {
        czytaj(QStringLiteral(
                   "SELECT FK_KNT AS KNT, NR_RACHUNKU AS NUMER FROM RACHUNKI_BANKOWE WHERE REJESTR = 0 AND FK_KNT > 0"),
               m_rachunki);
        czytaj(QStringLiteral("SELECT ID AS KNT, NIP AS NUMER FROM KONTRAHENCI WHERE NIP > ''"), m_nip);
    }
    // The contractor the title names by an account first, else by a tax number; empty for none.
    QString Kontrahent(const QString &tytul) const
    {
        static const QRegularExpression liczba(QStringLiteral("\\d[\\d \\-]*\\d"));
        QString poNip;
        for (auto it = liczba.globalMatch(tytul); it.hasNext();) {
            const QString numer = cyfry(it.next().captured());
            if (const QString knt = znany(m_rachunki, numer); !knt.isEmpty())
                return knt;
            if (poNip.isEmpty())
                poNip = znany(m_nip, numer);
        }
        return poNip;
    }

private:
    static void czytaj(const QString &sql, std::map<QString, QString> &numery)
    {
        TvynRecordSet wiersze;
        if (!AppDM || !AppDM->DbT || AppDM->DbT->SelRecordSet(sql, &wiersze, false) < 0)
            return;
        for (const TvynRecord &w : wiersze) {
            const QString numer = cyfry(AppLog::vynValue(&w, QStringLiteral("NUMER")));
            const QString knt = AppLog::vynValue(&w, QStringLiteral("KNT"));
            if (numer.size() != 26 && numer.size() != 10)
                continue;
            const auto [it, nowy] = numery.emplace(numer, knt);
            if (!nowy && it->second != knt)
                it->second.clear();
        }
    }
    static QString znany(const std::map<QString, QString> &numery, const QString &numer)
    {
        const auto it = numery.find(numer);
        return it == numery.end() ? QString() : it->second;
    }

    std::map<QString, QString> m_rachunki;
    std::map<QString, QString> m_nip;
};

// The value map of one operation line for the report, with the kinds' keys of a receipt and a
// disbursement.
TAppMapa wierszOperacji(const csh::TPozycjaWyciagu &p, const QString &rkb, int kp, int kw)
{
    const double kwota = vyn::rtl::StrToFloatDef(p.wartosci.at(QStringLiteral("KWOTA")), 0);
    const bool wplyw = kwota >= 0;
    return {{QStringLiteral("FK_RKB"), rkb},
            {QStringLiteral("DATA_WYSTAWIENIA"), p.wartosci.at(QStringLiteral("DATA_KS"))},
            {QStringLiteral("KIERUNEK"), wplyw ? QStringLiteral("1") : QStringLiteral("-1")},
            {QStringLiteral("KWOTA"), vyn::rtl::FloatToStr(std::fabs(kwota))},
            {QStringLiteral("SERIA"), QString()},
            {QStringLiteral("NUMER_OBCY"), tytul(p)},
            {QStringLiteral("FK_DKM"), QString::number(wplyw ? kp : kw)}};
}

// The refusal of the first line whose amount the operation's columns do not hold: the amount's own
// column and its product with the rate that the database works out on saving; empty when all fit.
QString poZakresie(const std::vector<csh::TPozycjaWyciagu> &pozycje, const QString &kurs)
{
    const AppGranice::TGranicaKolumny kwota =
        AppGranice::GranicaKolumny(QStringLiteral("FINANSE"), QStringLiteral("KWOTA"));
    const AppGranice::TGranicaKolumny kursu =
        AppGranice::GranicaKolumny(QStringLiteral("FINANSE"), QStringLiteral("WALUTA_KURS"));
    for (const csh::TPozycjaWyciagu &p : pozycje) {
        QString wartosc = p.wartosci.at(QStringLiteral("KWOTA"));
        if (wartosc.startsWith(u'-') || wartosc.startsWith(u'+'))
            wartosc.remove(0, 1);
        if (const QString powod = AppGranice::PrzekroczenieIloczynu(kwota, wartosc, kursu, kurs); !powod.isEmpty())
            return QStringLiteral("Nie można zaimportować wyciągu. Wiersz %1 pliku: kwota %2. Nie zaimportowano "
                                  "żadnej pozycji.")
                .arg(p.linia)
                .arg(powod);
    }
    return QString();
}

// A booked operation as the statement gives it: booking day, direction, amount in grosze, title.
using TKluczOperacji = std::tuple<QDate, int, qint64, QString>;

TKluczOperacji kluczPozycji(const csh::TPozycjaWyciagu &p)
{
    const double kwota = vyn::rtl::StrToFloatDef(p.wartosci.at(QStringLiteral("KWOTA")), 0);
    return {csh::Dzien(p.wartosci.at(QStringLiteral("DATA_KS"))), kwota >= 0 ? 1 : -1,
            std::llround(std::fabs(kwota) * 100), tytul(p)};
}

// The statement's lines that the register already holds, each booked row matching one line: their
// count and the first one's line in the file. One statement over the statement's days.
std::pair<int, int> juzZaksiegowane(const QString &rbn, const std::vector<csh::TPozycjaWyciagu> &pozycje)
{
    bool liczba = false;
    const int rejestr = rbn.toInt(&liczba);
    if (!liczba || pozycje.empty() || !AppDM || !AppDM->DbT)
        return {0, 0};
    std::vector<TKluczOperacji> klucze;
    klucze.reserve(pozycje.size());
    for (const csh::TPozycjaWyciagu &p : pozycje)
        klucze.push_back(kluczPozycji(p));
    const auto [od, do_] = std::minmax_element(
        klucze.begin(), klucze.end(), [](const auto &a, const auto &b) { return std::get<0>(a) < std::get<0>(b); });
    TvynRecordSet wiersze;
    if (AppDM->DbT->SelRecordSet(
            QStringLiteral(
                "SELECT F.DATA_WYSTAWIENIA, F.KIERUNEK, CAST(F.KWOTA * 100 AS BIGINT) AS GROSZE, F.NUMER_OBCY "
                "FROM FINANSE F JOIN RAPORTY_KB R ON R.ID = F.FK_RKB WHERE R.FK_RBN = %1 "
                "AND F.DATA_WYSTAWIENIA BETWEEN '%2' AND '%3'")
                .arg(rejestr)
                .arg(std::get<0>(*od).toString(Qt::ISODate), std::get<0>(*do_).toString(Qt::ISODate)),
            &wiersze, false)
        < 0)
        return {0, 0};
    std::map<TKluczOperacji, int> zaksiegowane;
    for (const TvynRecord &w : wiersze)
        ++zaksiegowane[{csh::Dzien(AppLog::vynValue(&w, QStringLiteral("DATA_WYSTAWIENIA"))),
                        AppLog::vynValue(&w, QStringLiteral("KIERUNEK")).toInt(),
                        AppLog::vynValue(&w, QStringLiteral("GROSZE")).toLongLong(),
                        AppLog::vynValue(&w, QStringLiteral("NUMER_OBCY"))}];
    std::pair<int, int> wynik{0, 0};
    for (std::size_t i = 0; i < klucze.size(); ++i) {
        const auto z = zaksiegowane.find(klucze[i]);
        if (z == zaksiegowane.end() || z->second == 0)
            continue;
        --z->second;
        if (wynik.first++ == 0)
            wynik.second = pozycje[i].linia;
    }
    return wynik;
}

}   // namespace

int LogFnn::ImportujWyciag(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    int id = AppLog::vynIntValue(params, QStringLiteral("FK_RKB"), 0);
    if (id < 0) {
        const int wybor = IDX("MI_RKBWYB");
        TAppMapa tytul{{QStringLiteral("_@TITLE"), QStringLiteral(" OTWARTE RAPORTY KASOWO - BANKOWE ")}};
        id = AppIF->fmLista(wybor, true, -1, wybor, &tytul, owner);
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
    const QString sciezka = wybierzPlik();
    if (sciezka.isEmpty())
        return 0;
    // A large file is read and parsed while the window stays painted.
    const std::optional<TOdczytWyciagu> odczyt =
        CzekajNa(QStringLiteral(" · IMPORT WYCIĄGU · "), [sciezka] { return czytajWyciag(sciezka); });
    if (!odczyt || !odczyt->otwarty)
        return 0;
    if (!odczyt->blokOperacji) {
        informacja(QStringLiteral("Nieprawidłowa struktura pliku. Nie odnaleziono bloku operacji."));
        return 0;
    }
    if (!odczyt->blokRachunku) {
        informacja(QStringLiteral("Nieprawidłowa struktura pliku. Nie odnaleziono bloku numeru rachunku."));
        return 0;
    }
    const csh::TWyciag &wyciag = odczyt->wyciag;
    if (wyciag.zlaLinia > 0) {
        informacja(csh::OpisBledu(wyciag));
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
    const QString &rachunekWyciagu = odczyt->rachunek;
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
    // A statement imported again is booked again only when the user says so.
    if (const auto [powtorzone, wiersz] =
            juzZaksiegowane(AppLog::vynValue(&raport, QStringLiteral("FK_RBN")), wyciag.pozycje);
        powtorzone > 0
        && !pytanie(QStringLiteral("%1 z %2 pozycji wyciągu (pierwsza w wierszu %3 pliku) %4 w rejestrze. Czy mimo to "
                                   "zaimportować wyciąg?")
                        .arg(powtorzone)
                        .arg(wyciag.pozycje.size())
                        .arg(wiersz)
                        .arg(vyn::rtl::pluralForm(powtorzone, QStringLiteral("jest już zaksięgowana"),
                                                  QStringLiteral("są już zaksięgowane"),
                                                  QStringLiteral("jest już zaksięgowanych")))))
        return 0;
    // What every line shares is looked up once: the kinds, the currency, user, rate type and rate.
    const int kp = LogCommon::DokumentSystemowy(QStringLiteral("KP"));
    const int kw = LogCommon::DokumentSystemowy(QStringLiteral("KW"));
    TAppMapa wspolne{{QStringLiteral("FK_RKB"), rkb}};
    UzupelnijDomyslne(&wspolne);
    if (const QString poza = poZakresie(wyciag.pozycje, AppLog::vynValue(&wspolne, QStringLiteral("WALUTA_KURS")));
        !poza.isEmpty()) {
        informacja(poza);
        return 0;
    }
    const qsizetype n = wyciag.pozycje.size();
    if (!pytanie(vyn::rtl::pluralForm(n, QStringLiteral("Zostanie zaimportowana %1 pozycja wyciągu."),
                                      QStringLiteral("Zostaną zaimportowane %1 pozycje wyciągu."),
                                      QStringLiteral("Zostanie zaimportowanych %1 pozycji wyciągu."))
                     .arg(n)
                 + QStringLiteral(" Czy kontynuować?")))
        return 0;

    // A line naming a known contractor is that contractor's operation; the others stay undetermined.
    const TKontrahenciWyciagu kontrahenci;
    const csh::TPozycjaWyciagu *odrzucona = nullptr;
    int powod = 0;
    const int wynik = ::WTransakcji(*this, [&] {
        for (const csh::TPozycjaWyciagu &p : wyciag.pozycje) {
            TAppMapa wiersz = wierszOperacji(p, rkb, kp, kw);
            if (const QString knt = kontrahenci.Kontrahent(p.wartosci.at(QStringLiteral("TYTUL"))); !knt.isEmpty())
                wiersz[QStringLiteral("FK_KNT")] = knt;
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
