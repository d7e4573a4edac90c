// SPDX-License-Identifier: GPL-3.0-or-later
// The list of document kinds made by the plug-in's registered creator on the built-in kinds: which
// kinds its parameters and the user's rights leave, its title, columns and buttons, and the clone
// button on each row.

#include "DocTestSupport.h"
#include "DataSetModel.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "uAppData.h"
#include "ufmDkmLst.h"
#include "uxfrLista.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <QToolButton>

using namespace doc_test;

namespace {


class ListaRodzajow : public Dokumenty
{
protected:
    void SetUp() override
    {
        uzytkownik(QStringLiteral("UPR_SPR_WSZ"), QStringLiteral("1"));
        host = std::make_unique<QWidget>();
        host->resize(1000, 700);
    }
    void TearDown() override
    {
        lista.reset();
        host.reset();
        uzytkownik(QString(), QString());
    }
    static void uzytkownik(const QString &prawa, const QString &administrator)
    {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa;
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = administrator;
    }
    TfmDkmLst &otworz(TAppMapa p = {})
    {
        lista.reset();
        parametry = std::move(p);
        lista.reset(qobject_cast<TfmDkmLst *>(AppIF->fmLista(kDkm, kDkm, kDkm, &parametry, host.get())));
        if (!lista)
            throw std::runtime_error("no TfmDkmLst");
        lista->Refresh(0);
        return *lista;
    }
    QString pole(int wiersz, const char *kolumna) const
    {
        return lista->mdMain->value(lista->tvMain->sourceRow(wiersz), lista->mdMain->fieldIndex(QLatin1String(kolumna)))
            .toString();
    }
    QStringList kody() const
    {
        QStringList k;
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            k << pole(r, "KOD");
        k.sort();
        return k;
    }
    QSet<QString> grupy() const
    {
        QSet<QString> g;
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            g.insert(pole(r, "GRUPA"));
        return g;
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<TfmDkmLst> lista;
    TAppMapa parametry;
};

// The parameters narrow the kinds; values that are no integers reach no SQL and are logged.
TEST_F(ListaRodzajow, ParametryZawezajaRodzaje)
{
    wykonaj(QStringLiteral(
        "INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR, CENY_SPRZEDAZY) "
        "VALUES (901, 'RO', 'RO', 'Rozliczenie', 0, 0, 1, 1, 1)"));
    const int zwykle =
        wartosc(QStringLiteral(
                    "SELECT COUNT(*) FROM DOKUMENTY WHERE GRUPA IN (0,1,2,3,4,5,7,8,9,10,12,13) AND KOD <> 'RO'"))
            .toInt();
    const struct
    {
        const char *opis;
        TAppMapa parametry;
        int ile;
        QStringList kody;       // when given, exactly these kinds
        const char *logowany;   // the parameter a log line names
    } przypadki[] = {
        {"no parameters", {}, zwykle, {}, nullptr},
        {"groups given", {{"GRUPA", "14"}}, 2, {"WU", "ZU"}, nullptr},
        {"group list", {{"GRUPA", "2, 7"}}, 5, {"KP", "KW", "NOT", "PON", "RKB"}, nullptr},
        {"issue spare parts", {{"KIERUNEK", "-1"}, {"MAGAZYN_CZESCI_UR", "1"}}, 2, {"RW", "WZ"}, nullptr},
        {"receipt spare parts", {{"KIERUNEK", "1"}, {"MAGAZYN_CZESCI_UR", "1"}}, 2, {"PW", "PZ"}, nullptr},
        {"corrections of group 1",
         {{"GRUPA", "1"}, {"KOREKTA", "1"}},
         6,
         {"KFA", "KFE", "KFZ", "KPA", "KWDT", "KWNT"},
         nullptr},
        {"prices list", {{"GRUPA", "0"}, {"CENY_SPRZEDAZY", "0,-1"}}, 3, {"MM+", "MM-", "RW"}, nullptr},
        // A parameter given but wholly unreadable shows no kind; a bad part among good ones is left out.
        {"group injection", {{"GRUPA", "1) OR (1=1"}}, 0, {}, "GRUPA"},
        {"a bad group among good ones", {{"GRUPA", "2, 7) OR (1=1, 7"}}, 5, {"KP", "KW", "NOT", "PON", "RKB"}, "GRUPA"},
        {"direction injection", {{"GRUPA", "14"}, {"KIERUNEK", "1 OR 1=1"}}, 0, {}, "KIERUNEK"},
        {"prices injection", {{"GRUPA", "14"}, {"CENY_SPRZEDAZY", "1;DROP"}}, 0, {}, "CENY_SPRZEDAZY"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const qsizetype linie = logLineCount();
        otworz(p.parametry);
        EXPECT_EQ(lista->tvMain->rowCount(), p.ile);
        if (!p.kody.isEmpty()) {
            EXPECT_EQ(kody(), p.kody);
        }
        const QString log = logLinesSince(linie).join(u'\n');
        EXPECT_EQ(log.contains(QStringLiteral("nie jest liczbą")), p.logowany != nullptr) << log.toStdString();
        if (p.logowany) {
            EXPECT_TRUE(log.contains(QLatin1String(p.logowany)));
        }
    }
    otworz();
    // Group 8 is the waybills' built-in kind "LPR".
    EXPECT_EQ(grupy(), QSet<QString>({"0", "1", "2", "3", "4", "5", "7", "8", "9", "10"}));
    EXPECT_FALSE(kody().contains(QStringLiteral("RO")));
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY WHERE ID = 901"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The kinds the user may see and choose.
TEST_F(ListaRodzajow, NieobrotoweIAutomatyczne)
{
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET NIEOBROTOWY = 1 WHERE KOD = 'KJK'"));
    EXPECT_GT(otworz().tvMain->rowCount(), 0);
    EXPECT_TRUE(kody().contains(QStringLiteral("KJK")));
    uzytkownik(QString(), QStringLiteral("1"));
    otworz();
    EXPECT_FALSE(kody().contains(QStringLiteral("KJK"))) << "without UPR_SPR_WSZ";
    EXPECT_TRUE(kody().contains(QStringLiteral("MM+")));
    otworz({{"WYBOR", "1"}});
    EXPECT_FALSE(kody().contains(QStringLiteral("MM+"))) << "an automatic kind";
    EXPECT_TRUE(kody().contains(QStringLiteral("MM-")));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET NIEOBROTOWY = 0 WHERE KOD = 'KJK'"));
}

// The kinds a final invoice drawn from an order may take, as its kind choice asks for them: the sale
// kinds the user issues; the advance invoice and the invoice of a receipt are made only by their own
// operations; the receipt stays a choice.
TEST_F(ListaRodzajow, FakturaFinalnaBezRodzajowZOperacji)
{
    otworz({{"GRUPA", "1"}, {"KIERUNEK", "-1"}, {"KOREKTA", "0"}, {"WYBOR", "1"}, {"CENY_SPRZEDAZY", "1"}});
    const QStringList k = kody();
    for (const char *kod : {"FA", "WDT", "FE", "PA"})
        EXPECT_TRUE(k.contains(QLatin1String(kod))) << kod;
    for (const char *kod : {"FZA", "FAP"})
        EXPECT_FALSE(k.contains(QLatin1String(kod))) << kod;
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM DOKUMENTY WHERE TYLKO_AUTOMAT = 1 "
                                     "AND KOD IN ('FZA', 'FAP', 'PA', 'FA') ORDER BY KOD)"))
                  .toString(),
              QStringLiteral("FAP,FZA"));
}

TEST_F(ListaRodzajow, TytulKolumnyIPrzyciski)
{
    uzytkownik(QStringLiteral("UPR_SPR_WSZ"), QStringLiteral("0"));
    EXPECT_EQ(otworz().Params->at(QStringLiteral("_@TITLE")), QStringLiteral(" · DOKUMENTY · "));
    EXPECT_EQ(otworz({{"_@TITLE", " · RODZAJE · "}}).Params->at(QStringLiteral("_@TITLE")),
              QStringLiteral(" · RODZAJE · "));
    // A non-administrator does not edit; add and delete never show.
    EXPECT_EQ(lista->Params->at(QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
    EXPECT_TRUE(lista->sbEdytuj->isHidden());
    uzytkownik(QStringLiteral("UPR_SPR_WSZ"), QStringLiteral("1"));
    otworz();
    EXPECT_EQ(lista->Params->count(QStringLiteral("_@DISABLE_EDITING")), 0u);
    EXPECT_FALSE(lista->sbEdytuj->isHidden());
    EXPECT_FALSE(lista->sbKlonuj->isHidden());
    EXPECT_TRUE(lista->sbDodaj->isHidden());
    EXPECT_TRUE(lista->sbUsun->isHidden());

    QStringList widoczne;
    for (int i = 0; i < lista->tvMain->columnCount(); ++i)
        if (lista->tvMain->column(i).visible)
            widoczne << lista->tvMain->column(i).field;
    EXPECT_EQ(widoczne, QStringList({"SYGNATURA", "NAZWA", "GRUPA", "KIERUNEK", "NUMERACJA", "SYSTEMOWY"}));
    // The numbers as their texts.
    int fa = -1;
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        if (pole(r, "KOD") == u"FA")
            fa = r;
    ASSERT_GE(fa, 0);
    // The cells as the grid paints them, through the column's editor item.
    auto *tabela = lista->tvMain->findChild<QAbstractItemView *>();
    ASSERT_NE(tabela, nullptr);
    const auto tekst = [&](const char *kolumna) {
        const int k = lista->ZnajdzKolumne(QLatin1String(kolumna));
        QAbstractItemDelegate *d = tabela->itemDelegateForColumn(k);
        auto *styl = qobject_cast<QStyledItemDelegate *>(d);
        return styl ? styl->displayText(lista->tvMain->value(fa, k), QLocale()) : QString();
    };
    EXPECT_EQ(tekst("GRUPA"), QStringLiteral("Handlowy"));
    EXPECT_EQ(tekst("KIERUNEK"), QStringLiteral("Rozchodowy"));
    EXPECT_EQ(tekst("NUMERACJA"), QStringLiteral("Roczna"));
    host->show();
    lista->resize(host->size());
    obraz(lista.get(), "lista_rodzajow");
}

// The clone button follows the focused row: trade kinds that are not automatic and not "PA".
TEST_F(ListaRodzajow, KlonowanieTylkoNaKlonowalnychWierszach)
{
    otworz();
    int klonowalne = 0;
    for (int r = 0; r < lista->tvMain->rowCount(); ++r) {
        lista->tvMain->setFocusedRow(r);
        const bool oczekiwany = pole(r, "GRUPA") == u"1" && pole(r, "TYLKO_AUTOMAT") == u"0" && pole(r, "KOD") != u"PA";
        EXPECT_EQ(lista->RekordKlonowalny(), oczekiwany) << pole(r, "KOD").toStdString();
        EXPECT_EQ(lista->sbKlonuj->isEnabled(), oczekiwany) << pole(r, "KOD").toStdString();
        klonowalne += oczekiwany;
    }
    EXPECT_GT(klonowalne, 5);
}

}   // namespace
