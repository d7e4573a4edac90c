// SPDX-License-Identifier: GPL-3.0-or-later
// The activity list and form offscreen, made by the plug-in's registered creator and opener: the
// list's title, several rows selectable, the print of the selected rows' labels (nothing without a
// selection), and the form saving an activity without an operation as NULL, read back through a
// second connection.

#include "RteTestSupport.h"

#include "GridTableView.h"
#include "ModalDriver.h"
#include "uLogCzn.h"
#include "ufmCznLst.h"
#include "ufrCznEdc.h"
#include "uvynDbControls2.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <memory>

using namespace rte_test;

namespace {

// The activity print of PI_CZNPRN as its registration will give it, recorded.
struct DrukZastepczy
{
    struct Wywolanie
    {
        int id, indeks;
        QString tytul;
        TAppMapa params;
    };
    DrukZastepczy() : n(IDX("PI_CZNPRN"))
    {
        stary = AppIF->Prints.Val(n);
        AppIF->Prints.InsOvr(n, [this](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *) {
            wywolania.push_back({id, indeks, tytul, p ? *p : TAppMapa()});
            return 1;
        });
    }
    ~DrukZastepczy() { AppIF->Prints.InsOvr(n, stary); }
    DrukZastepczy(const DrukZastepczy &) = delete;
    DrukZastepczy &operator=(const DrukZastepczy &) = delete;
    int n;
    TPrintOpener stary;
    std::vector<Wywolanie> wywolania;
};

class OknaCzynnosci : public OknaRte
{
protected:
    TfmCznLst *lista(TAppMapa parametry) { return ramka<TfmCznLst>("MI_CZN", std::move(parametry)); }
};

int wierszKlucza(const TxfmListaBazowa &lista, const QString &id)
{
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->value(r, QStringLiteral("tvMainID")).toString() == id)
            return r;
    return -1;
}

TEST_F(OknaCzynnosci, ListaTytulWieleWierszyIEtykietyZaznaczonych)
{
    DrukZastepczy druk;
    // Nothing in the list yet, so nothing selected or focused: no print.
    wykonaj(QStringLiteral("DELETE FROM CZYNNOSCI"));
    auto *pusta = lista({});
    ASSERT_NE(pusta, nullptr);
    pusta->sbDrukuj->click();
    EXPECT_TRUE(druk.wywolania.empty());

    const QString otc = operacja(QStringLiteral("CZN-OKNA-OTC"));
    QStringList klucze;
    for (const char *kod : {"CZN-C", "CZN-A", "CZN-B"})
        klucze << vyn::test::wiersz("G_CZN_ID", QStringLiteral("CZYNNOSCI"), QStringLiteral("KOD, OPIS, FK_CZN_OTC"),
                                    QStringLiteral("'%1', 'opis %1', %2").arg(QLatin1String(kod), otc));
    auto *l = lista({});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · CZYNNOŚCI · "));
    EXPECT_TRUE(l->tvMain->multiSelect());
    EXPECT_FALSE(l->sbDrukuj->isHidden());
    // Sorted by code, the operation's code shown, the key hidden.
    QStringList kody;
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        kody << l->tvMain->value(r, QStringLiteral("tvMainKOD")).toString() + u'/'
                + l->tvMain->value(r, QStringLiteral("tvMainKOD_OTC")).toString();
    EXPECT_EQ(kody, QStringList({"CZN-A/CZN-OKNA-OTC", "CZN-B/CZN-OKNA-OTC", "CZN-C/CZN-OKNA-OTC"}));
    EXPECT_FALSE(l->tvMain->isColumnVisible(l->ZnajdzKolumne(QStringLiteral("ID"))));

    for (const QString &k : klucze)
        l->tvMain->selectRow(wierszKlucza(*l, k), true);
    l->sbDrukuj->click();
    ASSERT_EQ(druk.wywolania.size(), 1u);
    const auto &w = druk.wywolania[0];
    EXPECT_EQ(w.id, 1);
    EXPECT_EQ(w.indeks, IDX("MI_CZN"));
    EXPECT_EQ(w.tytul, QStringLiteral("Czynności"));
    QStringList wybrane = w.params.at(QStringLiteral("_@PK_LIST")).split(u',');
    wybrane.sort();
    QStringList oczekiwane = klucze;
    oczekiwane.sort();
    EXPECT_EQ(wybrane, oczekiwane);
    zrzutOkna(host.get(), "rte_lista_czynnosci");

    // A title of the caller's is kept.
    auto *zTytulem = lista({{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBÓR · ")}});
    ASSERT_NE(zTytulem, nullptr);
    EXPECT_EQ(zTytulem->getTitle(), QStringLiteral(" · WYBÓR · "));
}

// The activity form opened by its registered opener, `praca` playing the user, then the button.
int formularzCzynnosci(bool edycja, const QString &id, const std::function<void(TfrCznEdc &)> &praca,
                       const char *przycisk)
{
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *w) {
            auto *forma = qobject_cast<TfrCznEdc *>(w);
            ASSERT_NE(forma, nullptr);
            praca(*forma);
        })
        .press(QLatin1String(przycisk));
    const int n = IDX("MI_CZN");
    TAppMapa params, wartosci;
    const int wynik = AppIF->Edits.Val(n)(n, edycja, id, &params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

TEST_F(OknaCzynnosci, FormularzPustaOperacjaJakoNull)
{
    const QString otc = operacja(QStringLiteral("CZN-FORMA-OTC"));
    struct Przypadek
    {
        const char *nazwa;
        const char *kod;
        bool zOperacja;
        const char *zapisana;
    };
    for (const Przypadek &p :
         {Przypadek{"pusta pozycja", "CZN-F1", false, "NULL"}, Przypadek{"z operacją", "CZN-F2", true, "OTC"},
          Przypadek{"ten sam kod", "CZN-F1", false, "NULL"}}) {
        SCOPED_TRACE(p.nazwa);
        const int id = formularzCzynnosci(
            false, QStringLiteral("0"),
            [&](TfrCznEdc &f) {
                EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA CZYNNOŚĆ · "));
                auto *combo = f.cbFk_Otc->findChild<QComboBox *>();
                ASSERT_NE(combo, nullptr);
                EXPECT_EQ(combo->itemText(0), QStringLiteral(" "));
                f.edKod->setText(QLatin1String(p.kod));
                f.Operacja()->ChangeId(p.zOperacja ? otc.toInt() : 0);
                if (!p.zOperacja)
                    zrzutOkna(&f, "rte_forma_czynnosci");
            },
            "btZatwierdz");
        ASSERT_GT(id, 0);
        EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || ':' || COALESCE(CAST(FK_CZN_OTC AS VARCHAR(12)), 'NULL') FROM "
                                       "CZYNNOSCI WHERE ID = %1")
                            .arg(id)),
                  QLatin1String(p.kod) + u':' + (p.zOperacja ? otc : QLatin1String(p.zapisana)));
    }
    // Editing keeps every control editable under the edit title.
    const QString id = tekst(QStringLiteral("SELECT MIN(ID) FROM CZYNNOSCI WHERE KOD = 'CZN-F2'"));
    formularzCzynnosci(
        true, id,
        [&](TfrCznEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA CZYNNOŚCI · "));
            EXPECT_EQ(f.Operacja()->GetId(), otc.toInt());
            for (QWidget *k : std::initializer_list<QWidget *>{f.edKod, f.meOpis, f.cbFk_Otc})
                EXPECT_TRUE(k->isEnabled());
        },
        "btAnuluj");
}

}   // namespace
