// SPDX-License-Identifier: GPL-3.0-or-later
// The realisation mark of approved order lines and the edit of a receipt line (refused while the
// receipt is approved), on real documents; the receipt line form answered by a scripted opener that saves through the item
// logic, the rows looked at from the test's own connection.

#include "OperacjeTestSupport.h"
#include "ZatwierdzonySql.h"

using namespace dpz_test;
using vyn::rtl::MessageAnswer;

namespace {

const QString kNiezatwierdzony = QStringLiteral("Aby zmienić status realizacji dokument musi być zatwierdzony!");
const QString kStatus2 = QStringLiteral("Nieodpowiedni status do wykonania tej operacji!");
const QString kUsunRezerwacje = QStringLiteral("Czy na pewno chcesz usunąć wszystkie rezerwacje?");

QString statusLinii(const QString &linia)
{
    return wartosc(QStringLiteral("SELECT STATUS_REALIZACJI FROM DOKUMENTY_POZYCJE WHERE ID = ") + linia).toString();
}

int zmien(const QString &linia, const char *dokument)
{
    TAppMapa params;
    if (dokument)
        params[QStringLiteral("DOKUMENT")] = QLatin1String(dokument);
    return dpz().Operacja(6, &params, nullptr, linia.toInt(), nullptr);
}

QString opisHistorii(const QString &dew)
{
    return wartosc(QStringLiteral("SELECT FIRST 1 OPIS FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 AND "
                                  "STATUS_ZMIANY = 1 ORDER BY ID DESC")
                       .arg(IDX("MI_DEW"))
                       .arg(dew))
        .toString();
}

// How much of the line's 3 is realised: the order-side status of the line in V_DPZ_REZERWACJE.
void zrealizowano(const QString &linia, const char *stanZamowienia)
{
    const char *ilosc = QLatin1String(stanZamowienia) == QLatin1String("2") ? "3" : stanZamowienia;
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_ILOSC_ZREALIZOWANA = %1 WHERE ID = %2")
                .arg(QLatin1String(ilosc), linia));
}

// A line of 3 under a new header at the status; with an order-side status given, the header is a
// customer order (group 3, direction -1) and so much of the line is realised that the view shows it.
QString liniaZamowienia(const char *status, const char *stanZamowienia = nullptr)
{
    const QString dkm = stanZamowienia ? rodzajDokumentu({.grupa = 3, .kierunek = -1}) : rodzajDokumentu({});
    const QString dew = naglowek(dkm, QStringLiteral("NULL"), QLatin1String(status));
    const QString linia = pozycja(dew, produkt(), QStringLiteral("3"));
    if (stanZamowienia)
        zrealizowano(linia, stanZamowienia);
    return linia;
}

TEST_F(Operacje, StatusRealizacjiTylkoZatwierdzonych)
{
    for (const char *poczatek : {"0", "1"}) {
        SCOPED_TRACE(poczatek);
        komunikaty.clear();
        const QString linia = liniaZamowienia("1", "0");
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET STATUS_REALIZACJI = %1 WHERE ID = %2")
                    .arg(QLatin1String(poczatek), linia));
        EXPECT_EQ(zmien(linia, "ZO"), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{kNiezatwierdzony});
        EXPECT_EQ(statusLinii(linia), QLatin1String(poczatek));
    }
    // An unknown line belongs to no document whose right could be held: the rights check refuses it.
    komunikaty.clear();
    EXPECT_LE(zmien(QStringLiteral("987654"), "ZO"), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien});
}

TEST_F(Operacje, StatusRealizacjiZamowienia)
{
    ZastepcaRzw rzw;
    struct TPrzypadek
    {
        const char *opis;
        const char *dokument;
        const char *stanZamowienia;   // null: no row in the view
        std::vector<MessageAnswer> odpowiedzi;
        bool oznaczona;
        QStringList teksty;
        bool rezerwacjeZostaja;
    };
    const TPrzypadek przypadki[] = {
        {"customer order at status 2", "ZO", "2", {}, false, {kStatus2}, true},
        {"customer order, no", "ZO", "0", {MessageAnswer::No}, false, {kUsunRezerwacje}, true},
        {"customer order, yes", "ZO", "1", {MessageAnswer::Yes}, true, {kUsunRezerwacje}, false},
        // The receipt-line view gives a supplier order's line its own state; its reservations stay.
        {"supplier order, its line's state", "ZD", nullptr, {}, true, {}, true},
        {"another kind of order", "XX", "0", {}, false, {}, true},
        {"no kind of order", nullptr, "0", {}, false, {}, true},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        rzw.logika.wywolania.clear();
        for (MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        const QString linia = liniaZamowienia("2", p.stanZamowienia);
        rezerwacja(linia, QStringLiteral("2"));
        const int wynik = zmien(linia, p.dokument);
        EXPECT_EQ(wynik > 0, p.oznaczona) << wynik;
        EXPECT_EQ(statusLinii(linia), p.oznaczona ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(komunikaty.texts(), p.teksty);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_DPZ = ") + linia).toInt(),
                  p.rezerwacjeZostaja ? 1 : 0);
    }
}

// Marked and unmarked again; the unmarking reads neither the views nor the reservations.
TEST_F(Operacje, StatusRealizacjiTamIZPowrotemZHistoria)
{
    ZastepcaRzw rzw;
    const QString linia = liniaZamowienia("2", "0");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET PRD_KOD = 'P1' WHERE ID = ") + linia);
    const QString dew = wartosc(QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = ") + linia).toString();
    komunikaty.expect(kUsunRezerwacje, MessageAnswer::Yes);
    EXPECT_GT(zmien(linia, "ZO"), 0);
    EXPECT_EQ(statusLinii(linia), QStringLiteral("1"));
    EXPECT_EQ(opisHistorii(dew), QStringLiteral("Oznaczenie pozycji P1 jako zrealizowanej."));

    komunikaty.clear();
    rzw.logika.wywolania.clear();
    zrealizowano(linia, "2");
    EXPECT_GT(zmien(linia, "ZO"), 0);
    EXPECT_EQ(statusLinii(linia), QStringLiteral("0"));
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_TRUE(rzw.logika.wywolania.isEmpty());
    EXPECT_EQ(opisHistorii(dew), QStringLiteral("Oznaczenie pozycji P1 jako niezrealizowanej."));
}

}   // namespace

namespace {

// A line of an approved receipt document, its kind and key; the document's value worked out.
struct TPrzyjecie
{
    QString dew, linia;
};

TPrzyjecie przyjecie(const QString &dkm, const QString &kolumny = QString(), const QString &wartosci = QString())
{
    TPrzyjecie p;
    p.dew = naglowek(dkm, QStringLiteral("NULL"), QStringLiteral("1"), kolumny, wartosci);
    p.linia = pozycja(p.dew, produkt(), QStringLiteral("2"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET PRD_KOD = 'PRZ1' WHERE ID = ") + p.linia);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC = 0 WHERE ID = ") + p.dew);
    return p;
}

void powiaz(const QString &dew, const QString &powiazany, const char *rodzaj)
{
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                           "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, %3)")
                .arg(dew, powiazany, QLatin1String(rodzaj)));
}

// The receipt line form as a scripted opener: saves the new price through the item logic (the
// result of that save), or is cancelled (0). It notes how it was opened.
struct TFormularzPrzyjecia
{
    QString cena;   // empty: cancelled
    int otwarcia = 0;
    int indeks = 0;
    bool edycja = false;
    QString id;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> wpis{
        AppIF->Edits, IDX("MI_DPZDS"), [this](int i, bool e, const QString &klucz, TAppMapa *, TAppMapa *, QWidget *) {
            ++otwarcia;
            indeks = i;
            edycja = e;
            id = klucz;
            if (cena.isEmpty())
                return 0;
            TAppMapa w{{QStringLiteral("CENA_WALUTA"), cena}};
            QString pole;
            return dpz().Zapisz(true, klucz, pole, &w, false, false);
        }};
};

int edytuj(const QString &linia)
{
    return dpz().Operacja(7, nullptr, nullptr, linia.toInt(), nullptr);
}

int historiaPrzyjecia(const QString &dew)
{
    return wartosc(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 AND "
                                  "STATUS_ZMIANY = 12")
                       .arg(IDX("MI_DEW"))
                       .arg(dew))
        .toInt();
}

// An issue line that took one unit of the receipt's line on the day (a detail of the issue
// valuation, bought at 10); the detail's key.
QString wydanie(const TPrzyjecie &p, const char *dzien)
{
    const QString prd =
        wartosc(QStringLiteral("SELECT FK_PRD FROM DOKUMENTY_POZYCJE WHERE ID = ") + p.linia).toString();
    const QString dew = naglowek(rodzajDokumentu({}));
    const QString linia = pozycja(dew, prd, QStringLiteral("1"));
    const QString id = klucz("G_RSZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ROZCHODY_SZCZEGOLY (ID, FK_DPZ, RD_FK_DEW, RD_FK_PRD, RD_FK_MGZ, "
                           "FK_DPZ_ZRODLO_PRZYCHODU, ILOSC, RD_DATA_EWIDENCJI, RD_CENA_ZAKUPU, ALGORYTM) "
                           "VALUES (%1, %2, %3, %4, 1, %5, 1, '%6', 10, 1)")
                .arg(id, linia, dew, prd, p.linia, QLatin1String(dzien)));
    return id;
}

double cenaSzczegolu(const QString &szczegol)
{
    return wartosc(QStringLiteral("SELECT RD_CENA_ZAKUPU FROM ROZCHODY_SZCZEGOLY WHERE ID = ") + szczegol).toDouble();
}

// An issue valuation closed up to the day, removed again with the scope.
class ZamknietaWycena
{
public:
    explicit ZamknietaWycena(const char *doDnia) : m_id(klucz("G_WRZ_ID"))
    {
        wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) "
                               "VALUES (%1, '2000-01-01', '%2', 1)")
                    .arg(m_id, QLatin1String(doDnia)));
    }
    ~ZamknietaWycena() { wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU WHERE ID = ") + m_id); }
    ZamknietaWycena(const ZamknietaWycena &) = delete;
    ZamknietaWycena &operator=(const ZamknietaWycena &) = delete;

private:
    QString m_id;
};

double cena(const QString &linia)
{
    return wartosc(QStringLiteral("SELECT CENA_WALUTA FROM DOKUMENTY_POZYCJE WHERE ID = ") + linia).toDouble();
}

TEST_F(Operacje, EdycjaPrzyjeciaOdmowy)
{
    const QString przychod = rodzajDokumentu({.grupa = 1, .kierunek = 1});
    const QString zwrot =
        rodzaj("ZWO").isEmpty() ? rodzajDokumentu({.grupa = 1, .kierunek = 1, .kod = "ZWO"}) : rodzaj("ZWO");
    const TPrzyjecie wycenione = przyjecie(przychod, QStringLiteral(", ZAKSIEGOWANY"), QStringLiteral(", 1"));
    powiaz(naglowek(przychod), wycenione.dew, "10");
    const TPrzyjecie zwrotu = przyjecie(zwrot);
    const TPrzyjecie mm = przyjecie(przychod);
    powiaz(naglowek(przychod), mm.dew, "10");
    const TPrzyjecie faktura = przyjecie(przychod);
    // An approved receipt: its line changes only after a return to draft, before any other check.
    const TPrzyjecie zatwierdzone = przyjecie(przychod, QStringLiteral(", ZAKSIEGOWANY"), QStringLiteral(", 1"));
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(zatwierdzone.dew));
    const QString zakup = pozycja(naglowek(przychod), produkt(), QStringLiteral("2"));
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, "
                           "TYP_POWIAZANIA, ILOSC_ZRODLO) VALUES (%1, %2, 18, 2)")
                .arg(faktura.linia, zakup));
    const struct
    {
        const char *opis;
        QString linia;
        const char *tekst;
    } przypadki[] = {
        {"approved", zatwierdzone.linia, "Operacja dozwolna tylko dla dokumentów w brudnopisie."},
        {"closed valuation, before the links", wycenione.linia,
         "Operacja dozwolona tylko dla dokumentów nieobjętych wyceną magazynu."},
        {"return from a customer", zwrotu.linia, "Operacja nie jest dostępna dla dokumentów zwrotu od odbiorcy."},
        {"transfer link", mm.linia,
         "Nie można edytować pozycji dokumentu, ponieważ jest ona powiązana z pozycją dokumentu MM-."},
        {"purchase invoice line", faktura.linia,
         "Nie można edytować pozycji dokumentu, ponieważ jest ona powiązana z pozycją faktury zakupu. Należy "
         "wprowadzić zmiany w dokumencie faktury zakupu."},
        // No document, so no right to hold on it: the rights check refuses first.
        {"no line", QStringLiteral("987654"), "Nie masz odpowiednich uprawnień do wykonania tej operacji."},
    };
    TFormularzPrzyjecia formularz;
    formularz.cena = QStringLiteral("15");
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        EXPECT_LE(edytuj(p.linia), 0);   // refused: 0, or -210 for the approved one
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList{});
    }
    EXPECT_EQ(formularz.otwarcia, 0);
}

// A receipt made by a stocktaking and also linked as a kitting result names the later origin.
TEST_F(Operacje, EdycjaPrzyjeciaWygenerowanegoPyta)
{
    const QString przychod = rodzajDokumentu({.grupa = 1, .kierunek = 1});
    const struct
    {
        const char *opis;
        const char *slowo;
        MessageAnswer odpowiedz;
        bool otwarty;
    } przypadki[] = {
        {"stocktaking and kitting, no", "kompletacji", MessageAnswer::No, false},
        {"stocktaking and kitting, yes", "kompletacji", MessageAnswer::Yes, true},
        {"de-kitting", "dekompletacji", MessageAnswer::No, false},
        {"production", "produkcji", MessageAnswer::No, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        const TPrzyjecie d = przyjecie(przychod);
        const QString slowo = QLatin1String(p.slowo);
        if (slowo == QLatin1String("kompletacji")) {
            wykonaj(QStringLiteral("INSERT INTO INWENTARYZACJE (KOD, FK_MGZ, FK_DEW_PRZYCHOD) VALUES ('I%1', 1, %1)")
                        .arg(d.dew));
            powiaz(naglowek(przychod), d.dew, "15");
        } else if (slowo == QLatin1String("dekompletacji")) {
            powiaz(naglowek(przychod), d.dew, "20");
        } else {
            wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_PRODUKCJA (ID, FK_ZPRPZ, FK_DEW_PRZYCHOD) "
                                   "VALUES (NEXT VALUE FOR G_DPR_ID, %1, %2)")
                        .arg(pozycjaZlecenia(1), d.dew));
        }
        TFormularzPrzyjecia formularz;
        komunikaty.answer(p.odpowiedz);
        const int wynik = edytuj(d.linia);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Wybrany dokument został wygenerowany automatycznie w wyniku ") + slowo
                              + QStringLiteral(". Czy kontynuować?")});
        EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Warning);
        EXPECT_EQ(formularz.otwarcia, p.otwarty ? 1 : 0);
        EXPECT_EQ(wynik, 0);   // the form was cancelled, or never opened
    }
}

// Cancelled, confirmed, and confirmed with a revaluation the database refuses: the line's save, the
// revaluation, the history row and the document's value stand or fall together.
TEST_F(Operacje, EdycjaPrzyjeciaJednaTransakcja)
{
    const QString przychod = rodzajDokumentu({.grupa = 1, .kierunek = 1});
    {
        SCOPED_TRACE("cancelled");
        const TPrzyjecie d = przyjecie(przychod);
        const QString szczegol = wydanie(d, "2026-03-02");
        TFormularzPrzyjecia formularz;
        EXPECT_EQ(edytuj(d.linia), 0);
        EXPECT_EQ(formularz.otwarcia, 1);
        EXPECT_EQ(formularz.indeks, IDX("MI_DPZ"));
        EXPECT_TRUE(formularz.edycja);
        EXPECT_EQ(formularz.id, d.linia);
        EXPECT_EQ(cenaSzczegolu(szczegol), 10.0);
        EXPECT_EQ(historiaPrzyjecia(d.dew), 0);
    }
    {
        SCOPED_TRACE("confirmed");
        const TPrzyjecie d = przyjecie(przychod);
        const QString szczegol = wydanie(d, "2026-03-02");
        TFormularzPrzyjecia formularz;
        formularz.cena = QStringLiteral("15");
        EXPECT_GT(edytuj(d.linia), 0);
        EXPECT_EQ(cena(d.linia), 15.0);
        EXPECT_EQ(cenaSzczegolu(szczegol), 15.0);   // the issue revalued at the new price
        EXPECT_EQ(historiaPrzyjecia(d.dew), 1);
        const QString wiersz =
            QStringLiteral("SELECT %1 FROM HISTORIA WHERE STATUS_ZMIANY = 12 AND ID_REKORDU = ") + d.dew;
        EXPECT_EQ(wartosc(wiersz.arg(QStringLiteral("MI"))).toInt(), IDX("MI_DEW"));
        EXPECT_EQ(wartosc(wiersz.arg(QStringLiteral("KOD_REKORDU"))).toString(), QStringLiteral("PRZ1"));
        EXPECT_EQ(wartosc(wiersz.arg(QStringLiteral("FK_LGW"))).toString(), QStringLiteral("1"));
        EXPECT_GT(wartosc(QStringLiteral("SELECT RD_WARTOSC FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + d.dew).toDouble(),
                  0.0);
        EXPECT_TRUE(komunikaty.texts().isEmpty());
    }
    {
        SCOPED_TRACE("revaluation refused");
        // An issue of the line lies inside a closed valuation: its price may no longer change.
        const TPrzyjecie d = przyjecie(przychod);
        const QString szczegol = wydanie(d, "2026-02-15");
        const ZamknietaWycena zamknieta("2026-02-28");
        const double przed = cena(d.linia);
        TFormularzPrzyjecia formularz;
        formularz.cena = QStringLiteral("15");
        EXPECT_EQ(edytuj(d.linia), -1285);
        EXPECT_EQ(cena(d.linia), przed);
        EXPECT_EQ(cenaSzczegolu(szczegol), 10.0);
        EXPECT_EQ(historiaPrzyjecia(d.dew), 0);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT RD_WARTOSC FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + d.dew).toDouble(),
                  0.0);
    }
}

}   // namespace
