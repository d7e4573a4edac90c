// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSew.h"

#include "FiscalPrinter.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uDocSloty.h"
#include "uLogCommon.h"
#include "uLogKvt.h"
#include "uOdpowiedzi.h"
#include "uSalSloty.h"
#include "uvynTable.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynView.h"
#include "FbQuery.h"

#include <cmath>

namespace {

constexpr int kBrakDokumentu = odpowiedz::kBrakRekordu;
constexpr int kBrakPozycji = -201;
constexpr int kBrakPolaczenia = -202;
constexpr int kNieFiskalny = -203;
constexpr int kJuzFiskalny = -204;
constexpr int kNieFiskalizowany = -205;
constexpr int kZaksiegowany = -206;
constexpr int kNiezatwierdzony = -207;
constexpr int kBladInicjalizacji = -208;
constexpr int kBladParagonu = -209;
constexpr int kStanNieznany = -210;
constexpr int kWydrukTrwa = -211;
constexpr int kBezZnacznika = -212;
constexpr int kWydrukNaStanowisku = -213;
constexpr int kStanowisko = 4;

struct Komunikat
{
    int kod;
    const char *tekst;
    // The caller's details follow the text: the device's text, the port, a reason, a workstation.
    bool zeSzczegolami = false;
};

constexpr Komunikat kKomunikaty[] = {
    {kBrakPozycji, "Brak pozycji paragonu."},
    {kBrakPolaczenia, "Nie udało się nawiązać połączenia z drukarką fiskalną.", true},
    {kNieFiskalny, "Wybrany dokument nie podlega fiskalizacji.", true},
    {kJuzFiskalny, "Wybrany dokument został już poddany fiskalizacji."},
    {kNieFiskalizowany, "Wybrany dokument nie został poddany fiskalizacji."},
    {kZaksiegowany, "Dokument został już zaksięgowany."},
    {kNiezatwierdzony, "Nie można zafiskalizować niezatwierdzonego dokumentu."},
    {kBladInicjalizacji, "Błąd inicjalizacji drukarki fiskalnej"},
    {kBladParagonu, "Nie udało się wydrukować paragonu fiskalnego.", true},
    {kStanNieznany,
     "Drukarka fiskalna nie potwierdziła zamknięcia paragonu, jego stan jest nieznany. Sprawdź "
     "drukarkę fiskalną przed ponownym wydrukiem."},
    {kWydrukTrwa, "Paragon tego dokumentu jest właśnie drukowany albo został już zafiskalizowany."},
    {kBezZnacznika,
     "Paragon został wydrukowany, ale nie udało się zapisać znacznika fiskalizacji dokumentu. Sprawdź drukarkę "
     "fiskalną przed ponownym wydrukiem."},
    {kWydrukNaStanowisku, "Paragon tego dokumentu jest właśnie drukowany na stanowisku", true},
};

// The fiscal mark's values (P_DEW_FISKALIZACJA): 2 while a receipt's print is begun and unconfirmed.
constexpr int kNiezafiskalizowany = 0;
constexpr int kZafiskalizowany = 1;
constexpr int kWDruku = 2;
// The history's states of the mark.
constexpr int kHistoriaFiskalizacji = 8;
constexpr int kHistoriaUsunieciaFiskalizacji = 9;

// The column's value; an empty one counts as `pusta`.
QString znacznik(const TvynRecord &r, const char *kolumna, const char *pusta)
{
    const QString v = AppLog::vynValue(&r, QLatin1String(kolumna)).trimmed();
    return v.isEmpty() ? QLatin1String(pusta) : v;
}

// The sales document's record from the sales documents' view; empty when there is none.
TvynRecord dokumentSprzedazy(int id)
{
    TvynRecord r;
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_DEWSPR")) : nullptr;
    if (id > 0 && widok && widok->SelectRecordPk(&r, QString::number(id), true) < 0)
        r.clear();
    return r;
}

// The price list the shop sells at, gross so that the shelf price stands on the line: the retail
// customer's when it is gross, else the default price list when it is gross, else the customer's.
QString cennikDetalu(const TvynRecord &klient)
{
    const QString klienta = AppLog::vynValue(&klient, QStringLiteral("FK_CNN")).trimmed();
    TvynTable *cenniki = AppIF ? AppIF->Tables.Val(IDX("MI_CNN")) : nullptr;
    if (!cenniki)
        return klienta;
    QString brutto;
    if (!klienta.isEmpty() && cenniki->SelectFieldPk(brutto, QStringLiteral("BRUTTO"), klienta) > 0
        && brutto.trimmed() == u"1")
        return klienta;
    QString domyslny;
    cenniki->SelectFieldWhere(domyslny, QStringLiteral("ID"),
                              QStringLiteral(" WHERE DOMYSLNY = 1 AND BRUTTO = 1 AND NIEAKTYWNY = 0 ORDER BY ID"));
    return domyslny.trimmed().isEmpty() ? klienta : domyslny.trimmed();
}

int powiazania(int id, int rodzaj)
{
    TvynTable *dpw = AppIF ? AppIF->Tables.Val(IDX("MI_DPW")) : nullptr;
    if (!dpw)
        return 0;
    return dpw->RecordCount(
        QStringLiteral(" WHERE FK_DEW_POWIAZANY = %1 AND RODZAJ_POWIAZANIA = %2").arg(id).arg(rodzaj));
}

struct WierszParagonu
{
    double cenaWaluta = 0;
    double ilosc = 0;
    double brutto = 0;
    QString nazwa;
    QString grupa;
    double cenaPln = 0;
    double rabat = 0;
};

// The receipt's source rows: the VAT lines for an advance invoice or a final invoice (an order's
// link of kind 13 names it), else the document's items.
std::vector<WierszParagonu> pozycjeParagonu(int id, const QString &rodzaj)
{
    const bool zVat = rodzaj.toInt() == LogCommon::DokumentSystemowy(QStringLiteral("FZA")) || powiazania(id, 13) > 0;
    const QString widok = zVat ? QStringLiteral("V_DVT_FISKALIZACJA") : QStringLiteral("V_DPZ_DOKUMENT_SPRZEDAZY");
    const std::unique_ptr<vyn::fb::FbQuery> q = AppLog::GetQueryBySql(
        QStringLiteral("SELECT CENA_WALUTA, ILOSC, WARTOSC_BRUTTO_PLN, PRD_NAZWA_FISKALNA, SVT_GRUPA, CENA_PLN, "
                       "RABAT_PROCENT FROM %1 WHERE FK_DEW = %2")
            .arg(widok)
            .arg(id));
    std::vector<WierszParagonu> pozycje;
    if (!q || !q->isActive())
        return pozycje;
    q->fetchAll();
    const auto liczba = [&q](int wiersz, int kolumna) {
        double v = 0;
        return q->number(wiersz, kolumna, v) ? v : 0.0;
    };
    for (int w = 0; w < q->recordCount(); ++w)
        pozycje.push_back(WierszParagonu{liczba(w, 0), liczba(w, 1), liczba(w, 2), q->text(w, 3).trimmed(),
                                         q->text(w, 4).trimmed(), liczba(w, 5), liczba(w, 6)});
    return pozycje;
}

// Adds one unit of the last place to a text of digits with a ".", exactly on the digits.
QString plusJednostka(QString tekst)
{
    for (qsizetype i = tekst.size() - 1; i >= 0; --i) {
        if (tekst[i] == u'.')
            continue;
        if (tekst[i] == u'-')
            break;
        if (tekst[i] != u'9') {
            tekst[i] = QChar(tekst[i].unicode() + 1);
            return tekst;
        }
        tekst[i] = u'0';
    }
    return QLatin1Char('1') + tekst;
}

}   // namespace

LogSew::LogSew() : TLog(IDX("MI_DEW"))
{
    // Retail sales add, change and delete sales documents: theirs are the rights.
    UstawPrawa({QStringLiteral("UPR_SPR_WDK"), QStringLiteral("UPR_SPR_EDK"), QStringLiteral("UPR_SPR_UDK"), 0});
    UstawOperacje(sloty::sew::kDrukujParagon, &LogSew::DrukujParagon, Polecenie::Edytuj);
    UstawOperacje(sloty::sew::kTestujPolaczenie, &LogSew::TestujPolaczenie, TylkoOdczyt);
    UstawOperacje(sloty::sew::kRejestrSprzedazy, &LogSew::RejestrSprzedazy, TylkoOdczyt);
    UstawOperacje(sloty::sew::kRaportSprzedazy, &LogSew::RaportSprzedazy, TylkoOdczyt);
    UstawOperacje(sloty::sew::kDokumentPowiazany, &LogSew::DokumentPowiazany, TylkoOdczyt);
    UstawOperacje(sloty::sew::kSzybkiParagon, &LogSew::SzybkiParagon, QStringLiteral("UPR_SPR_WDK"));
    UstawOperacje(sloty::sew::kUsunFiskalizacje, &LogSew::UsunFiskalizacje, QStringLiteral("UPR_SPR_CFS"));
    UstawOperacje(sloty::sew::kZamknijSprzedazDetaliczna, &LogSew::ZamknijSprzedazDetaliczna,
                  QStringLiteral("UPR_SPR_ZSPDT"));
}

QString LogSew::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SEW_ID"));
}

QString LogSew::ListaBledow(int kod, const QString &szczegoly)
{
    for (const Komunikat &k : kKomunikaty) {
        if (k.kod != kod)
            continue;
        const QString tekst = QString::fromUtf8(k.tekst);
        return k.zeSzczegolami && !szczegoly.isEmpty() ? tekst + u' ' + szczegoly : tekst;
    }
    return {};
}

double LogSew::MyRound(double wartosc, int miejsca)
{
    if (wartosc < 0)
        return -MyRound(-wartosc, miejsca);
    // The decimal value at 15 significant digits, halves away from zero at the first dropped digit.
    QString t = QString::number(wartosc, 'g', 15);
    const qsizetype p = t.indexOf(u'.');
    if (p < 0 || t.contains(u'e') || t.size() <= p + miejsca + 1)
        return wartosc;
    const bool wGore = t[p + miejsca + 1] >= u'5';
    t.truncate(miejsca > 0 ? p + miejsca + 1 : p);
    return (wGore ? plusJednostka(t) : t).toDouble();
}

QString LogSew::Kwota(double wartosc)
{
    return QString::number(wartosc, 'f', 2);
}

QString LogSew::Liczba(double wartosc)
{
    return QString::number(wartosc, 'g', 15);
}

int LogSew::Dodaj(TAppMapa *, TAppMapa *, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj); prawo <= 0)
        return prawo;
    // Sale from an issue document: the contractor, then the issue, then MI_DEW's kDokumentSprzedazy.
    TAppMapa wyborKnt{{QStringLiteral("_@TITLE"), QStringLiteral(" · WSKAŻ KONTRAHENTA · ")},
                      {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")}};
    constexpr int kKontrahenci = IDX("MI_KNT");
    const int knt = AppIF ? AppIF->fmLista(kKontrahenci, true, kKontrahenci, kKontrahenci, &wyborKnt, owner) : 0;
    if (knt <= 0)
        return knt;
    TAppMapa wyborDew{{QStringLiteral("_@TITLE"), QStringLiteral(" · WSKAŻ DOKUMENT WYDANIA · ")},
                      {QStringLiteral("KIERUNEK"), QStringLiteral("-1")},
                      {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")},
                      {QStringLiteral("FK_KNT"), QString::number(knt)}};
    constexpr int kDokumenty = IDX("MI_DEW");
    const int dew = AppIF->fmLista(kDokumenty, true, kDokumenty, kDokumenty, &wyborDew, owner);
    if (dew <= 0)
        return dew;
    return TLog::OperacjaObiektu(kDokumenty, sloty::dew::kDokumentSprzedazy, nullptr, owner, dew, nullptr);
}

int LogSew::Usun(const QString &pk, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    TAppMapa parametry{{QStringLiteral("PI_DEW_ID"), pk}};
    return AppLog::SPExecute(IDX("SPI_P_DEW_USUN"), &parametry);
}

int LogSew::DrukujParagon(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const int id = AppLog::vynIntValue(params, QStringLiteral("DEW_ID"), 0);
    const TvynRecord dokument = dokumentSprzedazy(id);
    if (dokument.empty())
        return kBrakDokumentu;
    if (znacznik(dokument, "STATUS", "1") != u"2")
        return Blad(kNiezatwierdzony, QString(), vynKmn::kmnInformacja);
    if (znacznik(dokument, "ZAKSIEGOWANY", "1") == u"1")
        return Blad(kZaksiegowany, QString(), vynKmn::kmnInformacja);
    const QString fiskalizacja = znacznik(dokument, "FISKALIZACJA", "1");
    if (fiskalizacja == u"1")
        return Blad(kJuzFiskalny, QString(), vynKmn::kmnInformacja);
    if (znacznik(dokument, "CNN_BRUTTO", "0") == u"0")
        return Blad(kNieFiskalny,
                    QStringLiteral("Dokument ma ceny netto, a paragon fiskalny drukuje się z dokumentu w cenach brutto "
                                   "(cennik z cenami brutto)."),
                    vynKmn::kmnInformacja);
    const std::vector<WierszParagonu> pozycje =
        pozycjeParagonu(id, AppLog::vynValue(&dokument, QStringLiteral("FK_DKM")));
    if (pozycje.empty())
        return kBrakPozycji;
    const QString kod = AppLog::vynValue(&dokument, QStringLiteral("KOD"));
    // A print begun and never confirmed (the program ended, or the end went unanswered): the printer
    // may hold the receipt, so the user says what its last receipt shows before anything prints.
    if (fiskalizacja == QString::number(kWDruku)) {
        if (const int wynik = wydrukNaInnymStanowisku(id); wynik != 0)
            return wynik;
        if (const int wynik = rozstrzygnijWydruk(id, kod); wynik != 0)
            return wynik;
    }
    int blad = 0;
    const std::unique_ptr<vyn::fiscal::FiscalPrinter> drukarka = polaczonaDrukarka(blad);
    if (!drukarka)
        return blad;
    // The mark of the print begun, committed before the first receipt command: it outlives the program,
    // and the document is neither deleted nor taken back to draft while it stands.
    if (const int oznaczony = znacznikFiskalizacji(id, kWDruku); oznaczony <= 0) {
        if (oznaczony == 0)
            return kBrakDokumentu;
        if (oznaczony != odpowiedz::kFiskalizacjaTrwa)
            return odpowiedz::kBlad;
        // Begun meanwhile: by another workstation's print, named while it runs.
        const int trwa = wydrukNaInnymStanowisku(id);
        return trwa != 0 ? trwa : Blad(kWydrukTrwa, QString(), vynKmn::kmnInformacja);
    }
    // A failure after the receipt began cancels it on the device, so the next one can print; the
    // receipt was not ended, so the document is free again.
    const auto nieudany = [&](int odpowiedz) {
        drukarka->cancelReceipt();
        znacznikFiskalizacji(id, kNiezafiskalizowany);
        Blad(kBladParagonu, vyn::fiscal::errorText(odpowiedz), vynKmn::kmnBlad);
        return -1;
    };
    if (const int poczatek = drukarka->beginReceipt(); poczatek != 0)
        return nieudany(poczatek);
    // The total is the sum of the lines as the printer reckons them after their discounts, which is
    // how the database reckons a gross line's value; a difference is logged.
    long long suma = 0;
    double brutto = 0;
    int poz = 0;
    for (const WierszParagonu &p : pozycje) {
        const double wartosc = MyRound(p.cenaWaluta * p.ilosc, 2);
        brutto += p.brutto;
        const double roznica = wartosc - p.brutto;
        // The discount to two places, as the database counts it.
        const QString rabat = roznica != 0 ? Liczba(MyRound(p.rabat, 2)) : QString();
        const QString typ = roznica > 0 ? QStringLiteral("rabat procentowy")
            : roznica < 0               ? QStringLiteral("doplata procentowa")
                                        : QString();
        suma += vyn::fiscal::lineValue(Kwota(wartosc), rabat, typ);
        const int wynik =
            drukarka->addLine(++poz, p.nazwa, Liczba(p.ilosc), p.grupa, Kwota(p.cenaPln), Kwota(wartosc), rabat, typ);
        if (wynik < 0)
            return nieudany(wynik);
    }
    const QString razem = Kwota(double(suma) / 100);
    if (razem != Kwota(brutto) && IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogSew] Paragon dokumentu %1: suma pozycji drukarki %2, wartość brutto %3.")
                             .arg(id)
                             .arg(razem, Kwota(brutto)));
    const int koniec = drukarka->endReceipt(razem);
    if (vyn::fiscal::unanswered(koniec)) {
        // No readable answer to the end: the device may have printed the receipt; never a success, and
        // the mark of the print stays until the user has checked the printer.
        drukarka->cancelReceipt();
        Blad(kStanNieznany, QString(), vynKmn::kmnBlad);
        return -1;
    }
    if (koniec != 1)
        return nieudany(koniec);
    if (ustawFiskalizacje(id, kZafiskalizowany, kHistoriaFiskalizacji, kod) <= 0) {
        Blad(kBezZnacznika, QString(), vynKmn::kmnBlad);
        return -1;
    }
    return 1;
}

int LogSew::rozstrzygnijWydruk(int id, const QString &kod)
{
    const bool wydrukowany =
        AppIF->Kom(QStringLiteral("Wydruk paragonu tego dokumentu rozpoczęto, ale drukarka fiskalna nie potwierdziła "
                                  "jego zakończenia. Sprawdź ostatni paragon wydrukowany przez drukarkę fiskalną. Czy "
                                  "jest to paragon tego dokumentu?"),
                   vynKmn::kmnZapytanie)
        == vynKmn::odpTak;
    const QString opis = wydrukowany
        ? QStringLiteral("Paragon wydrukowany: potwierdzone przez użytkownika na podstawie drukarki fiskalnej.")
        : QStringLiteral("Paragonu nie wydrukowano: potwierdzone przez użytkownika na podstawie drukarki fiskalnej.");
    const int wynik = wydrukowany
        ? ustawFiskalizacje(id, kZafiskalizowany, kHistoriaFiskalizacji, kod, opis)
        : ustawFiskalizacje(id, kNiezafiskalizowany, kHistoriaUsunieciaFiskalizacji, kod, opis);
    if (wynik == odpowiedz::kDrukujeInneStanowisko)
        return wydrukNaInnymStanowisku(id);
    if (wynik <= 0)
        return wynik == 0 ? kBrakDokumentu : -1;
    // Confirmed printed: done. Confirmed not printed: the receipt prints now.
    return wydrukowany ? 1 : 0;
}

int LogSew::wydrukNaInnymStanowisku(int id)
{
    TvynDbTech *dbt = Tabela() ? Tabela()->getDbT() : nullptr;
    TvynRecord stanowisko;
    if (!dbt
        || dbt->SelRecordBound(QStringLiteral("SELECT F_DEW_WYDRUK_STANOWISKO(?) AS KOD FROM RDB$DATABASE"), {id},
                               &stanowisko)
            < 0)
        return -1;
    const QString kod = AppLog::vynValue(&stanowisko, QStringLiteral("KOD")).trimmed();
    return kod.isEmpty() ? 0 : Blad(kWydrukNaStanowisku, kod + u'.', vynKmn::kmnInformacja);
}

std::unique_ptr<vyn::fiscal::FiscalPrinter> LogSew::polaczonaDrukarka(int &blad)
{
    std::unique_ptr<vyn::fiscal::FiscalPrinter> drukarka = vyn::fiscal::FiscalPrinter::load();
    if (!drukarka) {
        blad = Blad(kBladInicjalizacji, QString(), vynKmn::kmnInformacja);
        return nullptr;
    }
    const QString port = AppData->Val(kStanowisko, QStringLiteral("PORT_NAME")).trimmed();
    drukarka->setPort(port, AppData->Val(kStanowisko, QStringLiteral("BAUD_RATE")).trimmed());
    if (drukarka->connect() != 0) {
        blad = Blad(kBrakPolaczenia,
                    port.isEmpty() ? QStringLiteral("Stanowisko nie ma ustawionego portu drukarki fiskalnej.")
                                   : QStringLiteral("Port: %1.").arg(port),
                    vynKmn::kmnInformacja);
        return nullptr;
    }
    return drukarka;
}

int LogSew::znacznikFiskalizacji(int id, int wartosc)
{
    // The database takes the mark only from its procedure (finance/closed_records.sql).
    TvynRecord wy{{QStringLiteral("PO_WYNIK"), QString()}};
    if (AppLog::ProceduraNazwana(QStringLiteral("P_DEW_FISKALIZACJA"),
                                 {{QStringLiteral("PI_DEW_ID"), QString::number(id)},
                                  {QStringLiteral("PI_FISKALIZACJA"), QString::number(wartosc)}},
                                 &wy, Tabela() ? Tabela()->getDbT() : nullptr)
        < 0)
        return -1;
    return AppLog::vynIntValue(&wy, QStringLiteral("PO_WYNIK"), 0);
}

int LogSew::ustawFiskalizacje(int id, int wartosc, int status, const QString &kod, const QString &opis)
{
    const int wynik = znacznikFiskalizacji(id, wartosc);
    if (wynik <= 0)
        return wynik;
    const TAppMapa historia{{QStringLiteral("KOD"), kod}, {QStringLiteral("OPIS"), opis}};
    DodajHistorie(&historia, status, Tabela(), id);
    return 1;
}

int LogSew::TestujPolaczenie(TAppMapa *, QWidget *, int, TAppMapa *)
{
    int blad = 0;
    return polaczonaDrukarka(blad) ? 1 : blad;
}

int LogSew::RejestrSprzedazy(TAppMapa *, QWidget *owner, int, TAppMapa *)
{
    // No parameters: the dialog hides its register choice, ticked by default, so both print.
    const int wynik = LogKvt::DrukujRejestryOkresu({}, owner);
    return wynik > 0 ? 1 : wynik;
}

int LogSew::RaportSprzedazy(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return 1;
}

int LogSew::DokumentPowiazany(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    return id <= 0 ? 0 : powiazania(id, 1);
}

int LogSew::SzybkiParagon(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    TvynRecord klient;
    TvynTable *kontrahenci = AppIF ? AppIF->Tables.Val(IDX("MI_KNT")) : nullptr;
    const QString detal = AppData->Val(mapy::kSystemowe, QStringLiteral("KNT_DETAL")).trimmed();
    if (kontrahenci && !detal.isEmpty())
        kontrahenci->SelectRecordPk(&klient, QString::number(detal.toInt()), true);
    TAppMapa wartosci{{QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("PA")))},
                      {QStringLiteral("FK_CNN_"), cennikDetalu(klient)},
                      {QStringLiteral("FK_MGZ"), AppLog::vynValue(params, QStringLiteral("FK_MGZ"))},
                      {QStringLiteral("DKM_REZERWACJA_AUTOMATYCZNA"), QStringLiteral("1")}};
    // The receipt is the retail customer's, not the unspecified contractor's of an empty header.
    if (!klient.empty())
        for (const char *kolumna : {"FK_KNT", "FK_KNT2_"})
            wartosci[QLatin1String(kolumna)] = QString::number(detal.toInt());
    TAppMapa parametry{{QStringLiteral("TYLKO_POZYCJE"), QStringLiteral("1")},
                       {QStringLiteral("WYBOR_DOKUMENTU"), QStringLiteral("0")}};
    TLog *dokumenty = AppIF->Logs.Val(IDX("MI_DEW"));
    const int id = dokumenty ? dokumenty->Dodaj(&parametry, &wartosci, owner) : -1;
    const QString brudnopis = AppLog::vynValue(&parametry, QStringLiteral("__BRUDNOPIS")).trimmed();
    if (id > 0 && AppData->Val(kStanowisko, QStringLiteral("DRUKARKA_FISKALNA")).trimmed() == u"1" && brudnopis != u"1"
        && AppIF->Kom(QStringLiteral("Czy chcesz drukować paragon?"), vynKmn::kmnZapytanie) == vynKmn::odpTak) {
        TAppMapa druk{{QStringLiteral("DEW_ID"), QString::number(id)}};
        DrukujParagon(&druk, owner, id, nullptr);
    }
    return id;
}

int LogSew::UsunFiskalizacje(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    const TvynRecord dokument = dokumentSprzedazy(id);
    if (dokument.empty())
        return kBrakDokumentu;
    if (znacznik(dokument, "ZAKSIEGOWANY", "1") == u"1")
        return Blad(kZaksiegowany, QString(), vynKmn::kmnInformacja);
    const QString fiskalizacja = znacznik(dokument, "FISKALIZACJA", "0");
    if (fiskalizacja == u"0")
        return Blad(kNieFiskalizowany, QString(), vynKmn::kmnInformacja);
    const QString kod = AppLog::vynValue(&dokument, QStringLiteral("KOD"));
    // A print begun is no mark to remove: named while its workstation runs it, else ended by the
    // user's word on what the printer holds.
    if (fiskalizacja == QString::number(kWDruku)) {
        const int trwa = wydrukNaInnymStanowisku(id);
        return trwa != 0 ? trwa : rozstrzygnijWydruk(id, kod);
    }
    if (AppIF->Kom(QStringLiteral("UWAGA! Usunięcie znacznika fiskalizacji spowoduje, że paragon będzie można "
                                  "ponownie zafiskalizować lub usunąć z systemu. Czy kontynuować?"),
                   vynKmn::kmnOstrzezenie)
        == vynKmn::odpNie)
        return 0;
    const int wynik = ustawFiskalizacje(id, kNiezafiskalizowany, kHistoriaUsunieciaFiskalizacji, kod);
    if (wynik == odpowiedz::kDrukujeInneStanowisko)
        return wydrukNaInnymStanowisku(id);
    return wynik == 0 ? kBrakDokumentu : wynik;
}

int LogSew::ZamknijSprzedazDetaliczna(TAppMapa *, QWidget *owner, int, TAppMapa *wynik)
{
    TAppMapa okres;
    TAppMapa dialog{{QStringLiteral("_@TITLE"), QStringLiteral(" · SPRZEDAŻ DETALICZNA · ")},
                    {QStringLiteral("_@BITMAP"), QStringLiteral("5")},
                    {QStringLiteral("DODAJ"), QStringLiteral("1")}};
    const int odpowiedz = AppIF ? AppIF->Dialog(IDX("DI_REJESTRY_VAT"), &okres, &dialog, owner) : 0;
    if (odpowiedz <= 0)
        return odpowiedz;
    TAppMapa parametry{{QStringLiteral("PI_DATA_OD"), AppLog::vynValue(&okres, QStringLiteral("DATA_OD"))},
                       {QStringLiteral("PI_DATA_DO"), AppLog::vynValue(&okres, QStringLiteral("DATA_DO"))},
                       {QStringLiteral("PI_UZT_ID"), AppData->Val(mapy::kUzytkownik, QStringLiteral("ID"))}};
    return AppLog::SPExecute(IDX("SPI_P_DEW_SPRZEDAZ_DETALICZNA"), &parametry, wynik);
}
