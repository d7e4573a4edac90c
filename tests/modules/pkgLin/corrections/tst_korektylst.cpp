// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of receipt-side corrections made by the plug-in's registered creator over the
// program's correction lines: the information panel, the cleared lines left out of the return list
// and its footer, confirming an empty return, the edit passing the document and the row's product.

#include "ZatwierdzonySql.h"
#include "GridTableView.h"
#include "KorTestSupport.h"
#include "RbfTestSupport.h"
#include "uAppData.h"
#include "ufmKorektyLst.h"
#include "ufmRbfKorLst.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

using namespace lin_test;

namespace {

class ListyKorekt : public Linie
{
protected:
    void SetUp() override
    {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_SPR_WSZ,") + vyn::test::PrawaLogiki();
        host = std::make_unique<QWidget>();
        host->resize(1000, 500);
    }
    void TearDown() override
    {
        lista.reset();
        host.reset();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
    }
    template <class T>
    T &otworz(const char *identyfikator, const QString &dew, const TAppMapa &dodatkowe = {})
    {
        lista.reset();
        parametry = {{"_@FK_FIELD", "FK_DEW"}, {"_@FK_VALUE", dew}};
        parametry.insert(dodatkowe.begin(), dodatkowe.end());
        const int n = AppIF->IConst(QLatin1String(identyfikator));
        auto *ramka = qobject_cast<T *>(AppIF->fmLista(n, n, n, &parametry, host.get()));
        lista.reset(ramka);
        if (!ramka)
            throw std::runtime_error("no list frame");
        host->show();
        QApplication::setActiveWindow(host.get());
        ramka->Refresh(0);
        QCoreApplication::processEvents();
        return *ramka;
    }
    QStringList stopka(const TfmKorektyLst &l, int ile) const
    {
        QStringList teksty;
        for (int i = 0; i < ile; ++i)
            teksty << l.tvMain->footerText(i).replace(QChar(0xA0), u' ');
        return teksty;
    }
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TfmKorektyLst> lista;
    TAppMapa parametry;
};

QString kod(const QString &dew)
{
    return tekst(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew));
}

QString panel(const TfmKorektyLst &l)
{
    return QStringList{l.laDew->text(), l.laDew_Data_Wystawienia->text(), l.laDew_Pierwotny->text(),
                       l.laDew_Pierwotny_Data_Wystawienia->text(), l.laKnt->text()}
        .join(u'|');
}

TEST_F(ListyKorekt, ZwrotyBezWyczyszczonychLiniiIPusteNieDoZatwierdzenia)
{
    Przyjecie pz;
    QString pbf;
    const QString k = korekta(pz.pz, "1", pz.dpz, pbf);
    wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET ILOSC = 3, ILOSC_JM = 3 WHERE ID = %1").arg(pbf));
    const QString druga = linia(k, pz.prd, "2", true);
    // The header keeps its contractor's code.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KNT_KOD = 'DOSTAWCA-%1' WHERE ID = %1").arg(k));
    auto &l = otworz<TfmPbfKorLst>("MI_PBFKOR", k);
    EXPECT_EQ(l.getTitle(), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    EXPECT_FALSE(l.paInfo->isVisible());
    EXPECT_FALSE(l.sbDodaj->isVisible());
    EXPECT_FALSE(l.sbKlonuj->isVisible());
    EXPECT_TRUE(l.sbEdytuj->isVisible());
    const QString knt = QStringLiteral("DOSTAWCA-") + k;
    EXPECT_TRUE(panel(l).startsWith(QStringLiteral(" ") + kod(k) + u'|')) << panel(l).toStdString();
    EXPECT_EQ(l.laDew_Pierwotny->text(), QStringLiteral(" ") + kod(pz.pz));
    EXPECT_EQ(l.laKnt->text(), QStringLiteral(" ") + knt);
    EXPECT_GT(l.laDew_Data_Wystawienia->text().size(), 1);
    ASSERT_EQ(l.tvMain->rowCount(), 2);
    EXPECT_EQ(stopka(l, 2), (QStringList{"2 pozycje", "5"})) << "a quantity without zero decimals";
    lin_test::obraz(host.get(), "pbfkorlst");
    EXPECT_TRUE(l.Potwierdz());

    // A cleared line leaves the list and its footer; with every line cleared the return is empty.
    EXPECT_GT(zwroty().Usun(druga, nullptr), 0);
    l.Refresh(0);
    ASSERT_EQ(l.tvMain->rowCount(), 1);
    EXPECT_EQ(stopka(l, 2), (QStringList{"1 pozycja", "3"}));
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE ID = %1").arg(druga)), "1");
    EXPECT_GT(zwroty().Usun(pbf, nullptr), 0);
    l.Refresh(0);
    EXPECT_EQ(l.tvMain->rowCount(), 0);
    komunikaty.clear();
    EXPECT_FALSE(l.Potwierdz());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można zatwierdzić pustego zwrotu.")});
}

// The edit passes the correction document and the row's product (neither is a grid column); a
// value the caller gave stays.
TEST_F(ListyKorekt, EdycjaZwrotuPrzekazujeDokumentIProdukt)
{
    Przyjecie pz;
    QString pbf;
    const QString k = korekta(pz.pz, "1", pz.dpz, pbf);
    wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET ILOSC = 1, ILOSC_JM = 1 WHERE ID = %1").arg(pbf));
    auto &l = otworz<TfmPbfKorLst>("MI_PBFKOR", k);
    EXPECT_EQ(l.ZnajdzKolumne(QStringLiteral("FK_PRD")), -1);
    TAppMapa widziane;
    int indeks = 0;
    QString klucz;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
        AppIF->Edits, IDX("MI_PBFKOR"), [&](int i, bool, const QString &id, TAppMapa *, TAppMapa *w, QWidget *) {
            indeks = i;
            klucz = id;
            widziane = *w;
            return 0;
        });
    TAppMapa wartosci;
    TAppMapa params;
    EXPECT_EQ(l.EdytujRekord(&wartosci, &params), 0);
    EXPECT_EQ(indeks, IDX("MI_PBF"));
    EXPECT_EQ(klucz, pbf);
    EXPECT_EQ(widziane, (TAppMapa{{"FK_DEW", k}, {"FK_PRD", pz.prd}}));
    TAppMapa dane{{"FK_DEW", "5"}};
    l.EdytujRekord(&dane, &params);
    EXPECT_EQ(widziane.at("FK_DEW"), QStringLiteral("5"));
    EXPECT_EQ(widziane.at("FK_PRD"), pz.prd);
}

// The purchase-correction list shows its panel, every line of the document, and is always
// confirmed; a missing document leaves its labels at one space.
TEST_F(ListyKorekt, KorektyZakupuIPanel)
{
    Przyjecie pz("10", {"10"});
    QString pbf;
    const QString k = korekta(pz.pz, "2", pz.dpz, pbf);
    auto &l = otworz<TfmPbfZakKorLst>("MI_PBFZAKKOR", k);
    EXPECT_TRUE(l.paInfor->isVisible());
    EXPECT_FALSE(l.sbDodaj->isVisible());
    EXPECT_FALSE(l.sbKlonuj->isVisible());
    EXPECT_EQ(l.laDew_Pierwotny->text(), QStringLiteral(" ") + kod(pz.pz));
    EXPECT_EQ(l.tvMain->rowCount(), 1);
    lin_test::obraz(host.get(), "pbfzakkorlst");
    komunikaty.clear();
    EXPECT_TRUE(l.Potwierdz());
    auto &pusta = otworz<TfmPbfZakKorLst>("MI_PBFZAKKOR", QStringLiteral("999999"));
    EXPECT_EQ(pusta.tvMain->rowCount(), 0);
    EXPECT_TRUE(pusta.Potwierdz());
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(panel(pusta), QStringLiteral(" | | | | "));
    // A document without a corrected one: its own labels filled, the original's left at one space.
    auto &bez = otworz<TfmPbfZakKorLst>("MI_PBFZAKKOR", pz.pz);
    EXPECT_EQ(bez.laDew->text(), QStringLiteral(" ") + kod(pz.pz));
    EXPECT_EQ(bez.laDew_Pierwotny->text(), QStringLiteral(" "));
}

// Which of the columns are shown.
QStringList widoczne(const TfmKorektyLst &l, std::initializer_list<const char *> pola)
{
    QStringList w;
    for (const char *p : pola)
        if (const int k = l.ZnajdzKolumne(QLatin1String(p)); k >= 0 && l.tvMain->isColumnVisible(k))
            w << QLatin1String(p);
    return w;
}

// The edit opener at the identifier noting what it is given; cancels.
struct Edycja
{
    explicit Edycja(int identyfikator)
        : zastepca(AppIF->Edits, identyfikator,
                   [this](int i, bool, const QString &id, TAppMapa *p, TAppMapa *w, QWidget *) {
                       logika = i;
                       klucz = id;
                       parametry = p ? *p : TAppMapa();
                       wartosci = w ? *w : TAppMapa();
                       return 0;
                   })
    {}
    int logika = 0;
    QString klucz;
    TAppMapa parametry, wartosci;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> zastepca;
};

// The quantity-correction list of a return shows lines with something returned and the returned
// quantities; of a further issue (kind "4") every line, the quantities before and after, and a
// layout of its own; a deleted line leaves only the first.
TEST_F(ListyKorekt, KorektyIlosciWydanPoRodzaju)
{
    const Wydanie w;
    wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET ILOSC = 2, ILOSC_JM = 2 WHERE ID = %1").arg(w.rbf));
    const QString pusta = liniaWydania(w.korekta, w.prd, "0");
    wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET KOREKTA = 1 WHERE ID = %1").arg(pusta));
    const std::initializer_list<const char *> ilosci = {"ILOSC_PRZYJETA", "ILOSC_DOSTEPNA", "ILOSC",
                                                        "ILOSC_PRZED_KOREKTA", "ILOSC_PO_KOREKCIE"};
    auto &zwrot = otworz<TfmRbfKorLst>("MI_RBFKOR", w.korekta, {{"PI_RODZAJ_KOREKTY", "1"}});
    EXPECT_EQ(zwrot.getTitle(), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    EXPECT_FALSE(zwrot.sbDodaj->isVisible());
    EXPECT_FALSE(zwrot.sbKlonuj->isVisible());
    EXPECT_TRUE(zwrot.sbUsun->isVisible());
    EXPECT_EQ(zwrot.sbEdytuj->toolTip(), QStringLiteral("Dokonaj korekty"));
    EXPECT_EQ(zwrot.findChild<QLabel *>(QStringLiteral("laOpisDew"))->text(), QStringLiteral("Dokument korygujący"));
    EXPECT_EQ(zwrot.findChild<QLabel *>(QStringLiteral("laOpisKnt"))->text(), QStringLiteral("Nabywca "));
    EXPECT_EQ(zwrot.laDew_Pierwotny->text(), QStringLiteral(" ") + kod(w.wz));
    EXPECT_EQ(zwrot.tvMain->rowCount(), 1);
    EXPECT_EQ(widoczne(zwrot, ilosci), (QStringList{"ILOSC_PRZYJETA", "ILOSC_DOSTEPNA", "ILOSC"}));
    EXPECT_EQ(stopka(zwrot, 1), QStringList{"1 pozycja"});
    lin_test::obraz(host.get(), "rbfkorlst_1");
    // The layout file's name carries "_@MASTER_MI": set only for kind "4".
    const QString wyroznik = QStringLiteral("_@MASTER_MI = PI_RODZAJ_KOREKTY_4");
    EXPECT_FALSE(zwrot.ListInfo().contains(QStringLiteral("_@MASTER_MI")));

    // The edit passes the document and the row's product, keeps given values, adds no kind.
    Edycja forma(IDX("MI_RBFKOR"));
    TAppMapa wartosci{{"FK_PRD", "77"}};
    TAppMapa params;
    EXPECT_EQ(zwrot.EdytujRekord(&wartosci, &params), 0);
    EXPECT_EQ(forma.logika, IDX("MI_RBF"));
    EXPECT_EQ(forma.klucz, w.rbf);
    EXPECT_EQ(forma.wartosci, (TAppMapa{{"FK_DEW", w.korekta}, {"FK_PRD", "77"}}));
    EXPECT_EQ(forma.parametry.count("PI_RODZAJ_KOREKTY"), 0U);

    auto &dalsze = otworz<TfmRbfKorLst>("MI_RBFKOR", w.korekta, {{"PI_RODZAJ_KOREKTY", "4"}});
    EXPECT_EQ(dalsze.tvMain->rowCount(), 2);
    EXPECT_EQ(widoczne(dalsze, ilosci), (QStringList{"ILOSC_PRZED_KOREKTA", "ILOSC_PO_KOREKCIE"}));
    lin_test::obraz(host.get(), "rbfkorlst_4");
    EXPECT_TRUE(dalsze.ListInfo().contains(wyroznik)) << dalsze.ListInfo().toStdString();
    TAppMapa puste;
    TAppMapa rodzaj;
    dalsze.EdytujRekord(&puste, &rodzaj);
    EXPECT_EQ(forma.parametry.at("PI_RODZAJ_KOREKTY"), QStringLiteral("4"));
    EXPECT_EQ(forma.wartosci, (TAppMapa{{"FK_DEW", w.korekta}, {"FK_PRD", w.prd}}));

    // Deleting clears the line: gone from the return list, still in the further issue's.
    EXPECT_GT(AppIF->Logs.Val(IDX("MI_RBFKOR"))->Usun(w.rbf, nullptr), 0);
    dalsze.Refresh(0);
    EXPECT_EQ(dalsze.tvMain->rowCount(), 2);
    auto &poUsunieciu = otworz<TfmRbfKorLst>("MI_RBFKOR", w.korekta, {{"PI_RODZAJ_KOREKTY", "1"}});
    EXPECT_EQ(poUsunieciu.tvMain->rowCount(), 0);
    komunikaty.clear();
    EXPECT_FALSE(poUsunieciu.Potwierdz());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można zatwierdzić pustego zwrotu.")});
}

// The sales-correction list: its sums, the delete button and the ordinary form, except for a
// correction of an advance invoice, which has no delete button and edits in the advance form.
TEST_F(ListyKorekt, KorektySprzedazyIZaliczki)
{
    const Wydanie w;
    auto &l = otworz<TfmRbfSprKorLst>("MI_RBFSPRKOR", w.korekta);
    EXPECT_EQ(l.getTitle(), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    EXPECT_EQ(l.tvMain->rowCount(), 1);
    EXPECT_TRUE(l.sbUsun->isVisible());
    EXPECT_FALSE(l.sbDodaj->isVisible());
    EXPECT_FALSE(l.ckKorekta_Do_Zaliczki->isVisible());
    EXPECT_FALSE(l.ckKorekta_Do_Zaliczki->isChecked());
    EXPECT_EQ(l.sbEdytuj->toolTip(), QStringLiteral("Dokonaj korekty pozycji"));
    EXPECT_EQ(l.sbUsun->toolTip(), QStringLiteral("Usuń pozycję z korekty"));
    EXPECT_EQ(l.findChild<QLabel *>(QStringLiteral("laOpisDew"))->text(), QStringLiteral("Korekta faktury "));
    EXPECT_EQ(stopka(l, 1), QStringList{"1 pozycja"});
    lin_test::obraz(host.get(), "rbfsprkorlst");
    Edycja sprzedaz(IDX("MI_RBFSPRKOR"));
    Edycja zaliczka(IDX("MI_ZALKOR"));
    TAppMapa wartosci{{"FK_DEW", "5"}};
    TAppMapa params;
    l.EdytujRekord(&wartosci, &params);
    EXPECT_EQ(sprzedaz.logika, IDX("MI_RBF"));
    EXPECT_EQ(sprzedaz.parametry.at("KOREKTA_DO_ZALICZKI"), QStringLiteral("0"));
    EXPECT_EQ(sprzedaz.wartosci, (TAppMapa{{"FK_DEW", "5"}, {"FK_PRD", w.prd}}));
    EXPECT_EQ(zaliczka.logika, 0);

    // The corrected document an advance invoice.
    const QString fza = szkic("FZA");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DEW_KORYGOWANY_ = %1 WHERE ID = %2").arg(fza, w.korekta));
    auto &z = otworz<TfmRbfSprKorLst>("MI_RBFSPRKOR", w.korekta);
    EXPECT_TRUE(z.ckKorekta_Do_Zaliczki->isChecked());
    EXPECT_FALSE(z.sbUsun->isVisible());
    TAppMapa p2;
    z.EdytujRekord(nullptr, &p2);
    EXPECT_EQ(zaliczka.logika, IDX("MI_ZALKOR"));
    EXPECT_EQ(zaliczka.klucz, w.rbf);
    EXPECT_EQ(zaliczka.parametry.at("KOREKTA_DO_ZALICZKI"), QStringLiteral("1"));

    auto &pusta = otworz<TfmRbfSprKorLst>("MI_RBFSPRKOR", QStringLiteral("999999"));
    komunikaty.clear();
    EXPECT_FALSE(pusta.Potwierdz());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można zatwierdzić pustej korekty.")});
}

}   // namespace
