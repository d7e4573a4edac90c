// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of receipt-side corrections made by the plug-in's registered creator over the
// program's correction lines: the information panel, the cleared lines left out of the return list
// and its footer, confirming an empty return, the edit passing the document and the row's product.

#include "GridTableView.h"
#include "KorTestSupport.h"
#include "uAppData.h"
#include "ufmKorektyLst.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

using namespace lin_test;

namespace {

class ListyKorekt : public Linie
{
protected:
    void SetUp() override
    {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_SPR_WSZ");
        host = std::make_unique<QWidget>();
        host->resize(1000, 500);
    }
    void TearDown() override
    {
        lista.reset();
        host.reset();
        AppData->Uzytkownik().erase(QStringLiteral("UPRAWNIENIA"));
    }
    template <class T>
    T &otworz(const char *identyfikator, const QString &dew)
    {
        lista.reset();
        parametry = {{"_@FK_FIELD", "FK_DEW"}, {"_@FK_VALUE", dew}};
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
    EXPECT_EQ(stopka(l, 2), (QStringList{"2 pozycji", "5,00"}));
    lin_test::obraz(host.get(), "pbfkorlst");
    EXPECT_TRUE(l.Potwierdz());

    // A cleared line leaves the list and its footer; with every line cleared the return is empty.
    EXPECT_GT(zwroty().Usun(druga, nullptr), 0);
    l.Refresh(0);
    ASSERT_EQ(l.tvMain->rowCount(), 1);
    EXPECT_EQ(stopka(l, 2), (QStringList{"1 pozycji", "3,00"}));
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

}   // namespace
