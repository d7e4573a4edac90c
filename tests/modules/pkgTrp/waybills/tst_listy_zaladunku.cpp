// SPDX-License-Identifier: GPL-3.0-or-later
// The waybill list's two tabs of its loading: the documents tied to the waybill (only the current
// waybill's, oldest first, summed and counted, each printed by the document logic) and the loading
// progress of its load-list lines (their states in words, a loaded line kept, an unloaded one
// deleted through the load-list logic, the product card of a line's production item).

#include "AppIFZastepca.h"
#include "RepositoryDelegate.h"
#include "LpeTestSupport.h"
#include "ufmDtrLst.h"
#include "ufmLprPzZldLst.h"
#include "uDocSloty.h"
#include "uMfgSloty.h"

#include <QAbstractItemView>
#include <QToolButton>

using namespace trp_test;

namespace {

using Logiki = Zastepca<decltype(AppIF->Logs), TLog *>;

// A logic object recording the calls of slot k.
struct Nagrywajaca : TLog
{
    // One recorded call. The parameters are copied by value, so a test can still compare them
    // after the caller's own map is gone.
    struct Wywolanie
    {
        TAppMapa params;
        int id;
    };
    // The identifier is resolved to the logic's index through IConst at run time, and k picks the
    // one slot whose calls are kept.
    Nagrywajaca(const char *identyfikator, int k) : TLog(AppIF->IConst(QLatin1String(identyfikator)))
    {
        UstawPrawa(BezPrawa);
        // The lambda holds this, so a recorder has to stay at the address where it was built for
        // as long as its slot can be called. It answers 1 whatever it gets.
        UstawOperacje(k, [this](TAppMapa *params, QWidget *, int id, TAppMapa *) {
            // A null map is recorded as an empty one, so the entry can be compared without a check
            // for null.
            wywolania.push_back({params ? *params : TAppMapa(), id});
            return 1;
        });
    }
    std::vector<Wywolanie> wywolania;
};

// The load-list logic's deletion as its rules have it: a loaded line is refused.
struct LinieListu : TLog
{
    LinieListu() : TLog(IDX("MI_LPRSP")) { UstawPrawa(BezPrawa); }
    // Answers 0 to refuse and 1 to let the operation go on; anything but a deletion passes. The
    // row in LPRSP_2_DPZ is what makes a line loaded here: ZLD-A has one after the issue and is
    // refused, ZLD-B has none and passes.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *, QString &, bool, bool usuwanie) override
    {
        if (usuwanie && liczba(QStringLiteral("SELECT COUNT(*) FROM LPRSP_2_DPZ WHERE FK_L2D_LPRSP = ") + pk) > 0) {
            AppIF->Kom(QStringLiteral("Nie można usunąć pozycji po załadunku!"), vynKmn::kmnInformacja);
            return 0;
        }
        return 1;
    }
};

// Makes a WZ document, sets its value and status and ties it to the waybill lpe. The key returned
// is the document's, not that of the tying row. GEN_ID with step 0 reads the generator without
// moving it, so the code carries the document's own key, and the tests build the expected
// "DTR/key" from the returned value.
QString dokument(const QString &lpe, const char *data, const char *wartosc, int status)
{
    const QString dew = wiersz("G_DEW_ID", QStringLiteral("DOKUMENTY_EWIDENCJA"),
                               QStringLiteral("KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA"),
                               QStringLiteral("'DTR/' || GEN_ID(G_DEW_ID, 0), (SELECT ID FROM DOKUMENTY WHERE KOD = "
                                              "'WZ'), 1, 1, 1, '%1'")
                                   .arg(QLatin1String(data)));
    // This is the amount the tab's footer adds up: 10.50 and 4.25 give the expected 14,75.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC_NETTO = %1 WHERE ID = %2")
                .arg(QLatin1String(wartosc), dew));
    // Status 2, shown as "Zatwierdzony", has a helper of its own; the other values are passed on
    // as they are, 1 being shown as "Brudnopis".
    if (status == 2)
        wykonaj(vyn::test::ZatwierdzBezKsiegowania(dew));
    else
        wykonaj(vyn::test::StatusBezKsiegowania(dew, status));
    wiersz("G_DTR_ID", QStringLiteral("DOKUMENTY_TRANSPORT"), QStringLiteral("FK_LPREW, FK_DEW"),
           QStringLiteral("%1, %2").arg(lpe, dew));
    return dew;
}

// Opens list n narrowed to the rows whose FK_LPREW is lpe, with rodzic as its host. The result is
// null when the list made is not a T, so callers assert it before use. rodzic has to be declared
// before the list is opened and is also the widget the screenshot is taken of.
template <class T>
T *zakladka(int n, int logika, const QString &lpe, QWidget &rodzic)
{
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_LPREW")}, {QStringLiteral("_@FK_VALUE"), lpe}};
    rodzic.resize(800, 300);
    auto *lista = qobject_cast<T *>(AppIF->fmLista(n, logika, n, &params, &rodzic));
    // -1 is no record's key, so this only loads the rows. The tests later call Refresh with a real
    // key to make that record the current one before they press a button.
    if (lista)
        lista->Refresh(-1);
    return lista;
}

// The rows as the grid shows them: a column of a picture list by its text.
QStringList wiersze(const TxfmListaBazowa &lista, const QStringList &pola)
{
    // The delegates belong to the inner view, not to tvMain. If no view is found the pointer is
    // null and the cells fall back to the table's own text.
    auto *tabela = lista.tvMain->findChild<QAbstractItemView *>();
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r) {
        QStringList komorki;
        for (const QString &p : pola) {
            const int k = lista.tvMain->columnIndex(p);
            // The cast gives null for a column with an ordinary delegate, which tells picture
            // columns from plain ones without a list of names.
            auto *delegat =
                tabela ? qobject_cast<vyn::widgets::RepositoryDelegate *>(tabela->itemDelegateForColumn(k)) : nullptr;
            const QVariant v = lista.tvMain->value(r, k);
            // Null values skip the delegate, so a line without a document leaves its status cell
            // empty, as in "ZLD-B|Niedostępny||Niezaplanowana".
            komorki << (delegat && !v.isNull() ? delegat->displayText(v, QLocale()) : lista.tvMain->displayText(r, k));
        }
        w << komorki.join(u'|');
    }
    return w;
}

QStringList stopka(const TxfmListaBazowa &lista)
{
    QStringList t;
    // Non-breaking spaces become plain ones, so the expected texts can be typed normally.
    for (int i = 0; i < int(lista.tvMain->footerSummaries().size()); ++i)
        t << lista.tvMain->footerText(i).replace(QChar(0xA0), u' ');
    // Sorting frees the comparison from the order in which the summaries were defined; "14,75"
    // comes before "2 pozycje" because texts are compared, not numbers.
    t.sort();
    return t;
}

TEST_F(Trp, DokumentyWydaniaListu)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("TSM-DTR"));
    const QString lpe = list(tsm);
    // The later document is inserted first, so key order and date order disagree and a list sorted
    // by key would fail the row check.
    const QString pozniejszy = dokument(lpe, "2026-02-03", "10.50", 1);
    const QString wczesniejszy = dokument(lpe, "2026-01-15", "4.25", 2);
    // Had this one leaked in, it would stand first by its date and raise the sum from 14,75 to
    // 113,75.
    dokument(list(tsm), "2026-01-01", "99", 0);   // another waybill's
    // Declared before the substitute that is given its address, so it is destroyed after it.
    Nagrywajaca dokumenty("MI_DEW", sloty::dew::kDrukujDokument);
    Logiki zastepca(AppIF->Logs, IDX("MI_DEW"), &dokumenty);

    QWidget rodzic;
    auto *lista = zakladka<TfmDtrLst>(IDX("MI_DTR"), -1, lpe, rodzic);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle().trimmed(), QStringLiteral("· POWIĄZANE DOKUMENTY WYDANIA ·"));
    EXPECT_EQ(kolumny(*lista, true),
              (QStringList{"DEW_KOD", "DEW_SERIA", "DEW_DATA_WYSTAWIENIA", "DEW_DATA_WYDANIA", "DEW_STATUS",
                           "DEW_KNT_KOD", "WARTOSC"}));
    EXPECT_EQ(wiersze(*lista, {"DEW_KOD", "DEW_STATUS"}),
              (QStringList{QStringLiteral("DTR/%1|Zatwierdzony").arg(wczesniejszy),
                           QStringLiteral("DTR/%1|Brudnopis").arg(pozniejszy)}));
    EXPECT_EQ(stopka(*lista), (QStringList{"14,75", "2 pozycje"}));
    EXPECT_FALSE(lista->sbDrukuj->isHidden());
    EXPECT_EQ(lista->sbDrukuj->text(), QStringLiteral("Drukuj"));
    EXPECT_EQ(lista->sbDrukuj->toolTip(), QStringLiteral("Drukuj dokument"));
    zrzutOkna(&rodzic, "trp_dokumenty_wydania");

    lista->Refresh(wczesniejszy.toInt());
    lista->sbDrukuj->click();
    ASSERT_EQ(dokumenty.wywolania.size(), 1u);
    EXPECT_EQ(dokumenty.wywolania[0].id, wczesniejszy.toInt());
    // The whole map is compared, so an additional parameter would fail the test as well as a
    // missing one.
    EXPECT_EQ(dokumenty.wywolania[0].params,
              (TAppMapa{{QStringLiteral("DKM_GRUPA"), QStringLiteral("0")},
                        {QStringLiteral("DKM_KIERUNEK"), QStringLiteral("-1")}}));

    // A waybill without documents: an empty list that prints nothing.
    QWidget pusty;
    auto *bez = zakladka<TfmDtrLst>(IDX("MI_DTR"), -1, list(tsm), pusty);
    ASSERT_NE(bez, nullptr);
    EXPECT_EQ(bez->tvMain->rowCount(), 0);
    bez->sbDrukuj->click();
    // The recorder is still the one used above, so the count staying at 1 shows that the click on
    // the empty list added no call.
    EXPECT_EQ(dokumenty.wywolania.size(), 1u);
}

TEST_F(Trp, PostepZaladunkuListu)
{
    magazynZaladunkowy();
    const QString lpe = list(pojazd(QStringLiteral("TSM-ZLD")));
    // Makes a product and a waybill line for it, and returns the line's key, not the product's.
    const auto linia = [&](const char *kod, const char *ilosc) {
        const QString prd = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, KONTROLUJ_STAN"),
                                   QStringLiteral("'%1', 1").arg(QLatin1String(kod)));
        return wiersz("G_LPRSP_ID", QStringLiteral("LISTY_PRZEWOZOWE_SPECYFIKACJA"),
                      QStringLiteral("FK_LPRSP_LPE, FK_LPRSP_PRD, ILOSC"),
                      QStringLiteral("%1, %2, %3").arg(lpe, prd, QLatin1String(ilosc)));
    };
    // Made before the issue below, while the other two lines come after it. That order is what
    // leaves ZLD-A with a document and ZLD-B and ZLD-C without one.
    const QString zaladowana = linia("ZLD-A", "1");
    // issued: a draft WZ ties it to its item
    TAppMapa we{{QStringLiteral("PI_LPREW_ID"), lpe}};
    ASSERT_EQ(AppLog::SPExecute(IDX("SPI_P_LPREW_WYDANIE"), &we), 1);
    const QString brak = linia("ZLD-B", "2");
    const QString czesc = linia("ZLD-C", "5");
    // Puts 3 pieces of ZLD-C's product in warehouse 1 against the 5 on the line, while ZLD-B gets
    // no stock at all. This is what separates the codes 5 and 0 read from the view further down.
    wykonaj(vyn::test::ZapisKsiegi(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) SELECT NEXT VALUE "
                                                  "FOR G_STN_ID, FK_LPRSP_PRD, 1, 3 FROM LISTY_PRZEWOZOWE_SPECYFIKACJA "
                                                  "WHERE ID = ")
                                   + czesc));
    LinieListu linie;
    Logiki zastepca(AppIF->Logs, IDX("MI_LPRSP"), &linie);
    Nagrywajaca karty("MI_ZPRPZ", sloty::zprpz::kPokazKarteProduktu);
    Logiki zastepcaKart(AppIF->Logs, IDX("MI_ZPRPZ"), &karty);

    QWidget rodzic;
    auto *lista = zakladka<TfmLprPzZldLst>(IDX("MI_LPRPZZLD"), IDX("MI_LPP"), lpe, rodzic);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle().trimmed(), QStringLiteral("· POSTĘP ZAŁADUNKU ·"));
    EXPECT_EQ(kolumny(*lista, true),
              (QStringList{"PRD_KOD", "STATUS_ZALADUNKU", "MGZ_KOD", "DEW_KOD", "DEW_STATUS", "STATUS_PRODUKCJI"}));
    // 0 and 5 both read "Niedostępny".
    EXPECT_EQ(wiersze(*lista, {"PRD_KOD", "STATUS_ZALADUNKU", "DEW_STATUS", "STATUS_PRODUKCJI"}),
              (QStringList{"ZLD-A|Załadowany|Brudnopis|Niezaplanowana", "ZLD-B|Niedostępny||Niezaplanowana",
                           "ZLD-C|Niedostępny||Niezaplanowana"}));
    // The grid shows the same word for both lines, so the codes are read from the view. The inner
    // ORDER BY ID puts ZLD-B, inserted first, ahead of ZLD-C, hence "0,5".
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(STATUS_ZALADUNKU) FROM (SELECT STATUS_ZALADUNKU FROM "
                                   "V_LPRPZ_STATUS_ZALADUNKU WHERE ID IN (%1, %2) ORDER BY ID)")
                        .arg(brak, czesc)),
              QStringLiteral("0,5"));
    EXPECT_EQ(stopka(*lista), QStringList{"3 pozycje"});
    for (QToolButton *b : {lista->sbDodaj, lista->sbEdytuj, lista->sbKlonuj})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(lista->sbUsun->isHidden());
    EXPECT_EQ(lista->sbKartaProduktu->text(), QStringLiteral("Karta"));
    EXPECT_EQ(lista->sbKartaProduktu->toolTip(), QStringLiteral("Karta produktu"));
    zrzutOkna(&rodzic, "trp_postep_zaladunku");

    // The card of a line without a production item: nothing.
    lista->Refresh(brak.toInt());
    lista->sbKartaProduktu->click();
    EXPECT_TRUE(karty.wywolania.empty());

    // A loaded line stays; an unloaded one goes after the question.
    komunikaty.clear();
    lista->Refresh(zaladowana.toInt());
    lista->DeleteRecord();
    // The refusal is the only text: a loaded line is turned down without the user being asked to
    // confirm.
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można usunąć pozycji po załadunku!")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE ID = ") + zaladowana), 1);
    komunikaty.clear();
    // The answer has to be set beforehand, because the question is asked inside DeleteRecord.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    lista->Refresh(brak.toInt());
    lista->DeleteRecord();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE ID = ") + brak), 0);
    // Read without another Refresh by the test, so the list itself has dropped the deleted row.
    EXPECT_EQ(wiersze(*lista, {"PRD_KOD"}), (QStringList{"ZLD-A", "ZLD-C"}));
}

}   // namespace
