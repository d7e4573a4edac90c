// SPDX-License-Identifier: GPL-3.0-or-later
// "Dodaj" of the warehouse receipts and issues lists pressed as the user presses it: the list's kind
// reaches the real document logic, which offers the kind choice on it and opens the header form
// with the kind and the list's warehouse; a list whose kind is unknown says so.

#include "WprowadzanieTestSupport.h"

#include "ufmDewMgzDsLst.h"
#include "ufmDewMgzWdLst.h"
#include "uLogCommon.h"

#include <QToolButton>

using namespace wpr_test;

namespace {

template <class T>
std::unique_ptr<T> otworzListe(QWidget *host, int widok, const TAppMapa &parametry)
{
    TvynMap<QString> mapa;
    mapa.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(widok));
    mapa.Ins(QStringLiteral("_@LOGIC_INDEX"), QString::number(IDX("MI_DEW")));
    for (const auto &[k, v] : parametry)
        mapa.Ins(k, v);
    auto lista = std::make_unique<T>(mapa, TvynMap<QObject *>(), host);
    lista->Inicjalizuj();
    lista->AfterCreate();
    lista->resize(1200, 600);
    lista->show();
    lista->BeforeShow();
    lista->OnShow();
    return lista;
}

// Opens the list of the case and presses its "Dodaj".
std::unique_ptr<TfmDokumentyLst> dodajZListy(QWidget *host, bool przyjecia, const TAppMapa &parametry)
{
    std::unique_ptr<TfmDokumentyLst> lista;
    if (przyjecia)
        lista = otworzListe<TfmDewMgzDsLst>(host, IDX("MI_DEWMGZDS"), parametry);
    else
        lista = otworzListe<TfmDewMgzWdLst>(host, IDX("MI_DEWMGZWD"), parametry);
    EXPECT_TRUE(!lista->sbDodaj->isHidden() && lista->sbDodaj->isEnabled());
    lista->sbDodaj->click();
    return lista;
}

TEST_F(Wprowadzanie, DodajOfAWarehouseListStartsADocumentOfItsKind)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
        QStringLiteral("UPR_MGZ_WDN;UPR_MGZ_DST;UPR_MGZ_WSZ;UPR_MGZ_ZKP_EDC");
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    QWidget host;
    const struct
    {
        bool przyjecia;
        const char *rodzaj;
        const char *kierunek;
    } przypadki[] = {{true, "PZ", "1"}, {false, "WZ", "-1"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        okna.clear();
        formularze.clear();
        const QString rodzaj = QString::number(LogCommon::DokumentSystemowy(QLatin1String(p.rodzaj)));
        ASSERT_GT(rodzaj.toInt(), 0);
        // A second kind of the group and direction, so that the choice is offered.
        nowyRodzaj({QStringLiteral("KIERUNEK = %1").arg(QLatin1String(p.kierunek)), "GRUPA = 0"}, 1);
        okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return rodzaj.toInt(); };
        naFormularz = [](bool, const QString &, TAppMapa &) { return 0; };

        const auto lista = dodajZListy(&host, p.przyjecia, {});
        ASSERT_EQ(okna[IDX("MI_DKM")].pokazane.size(), 1u);
        TAppMapa wybor = okna[IDX("MI_DKM")].pokazane[0];
        EXPECT_EQ(wybor[QStringLiteral("_@LOCATE")], rodzaj);
        EXPECT_EQ(wybor[QStringLiteral("KIERUNEK")], QLatin1String(p.kierunek));
        EXPECT_EQ(wybor[QStringLiteral("GRUPA")], "0");
        ASSERT_EQ(formularze.size(), 1u);
        EXPECT_FALSE(formularze[0].edycja);
        EXPECT_EQ(formularze[0].wartosci[QStringLiteral("FK_DKM")], rodzaj);
        EXPECT_EQ(formularze[0].wartosci[QStringLiteral("FK_MGZ")], "1");
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    }

    // A kind the database does not hold: no choice, no form, one message.
    okna.clear();
    formularze.clear();
    const auto lista = dodajZListy(&host, true, {{"DKM_TYP", "987654"}});
    EXPECT_TRUE(okna[IDX("MI_DKM")].pokazane.empty());
    EXPECT_TRUE(formularze.empty());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wskazano rodzaju dokumentu.")});
    // A refusal: it asks nothing.
    EXPECT_EQ(komunikaty.messages().value(0).buttons, vyn::rtl::MessageButtons::Ok);
}

}   // namespace
