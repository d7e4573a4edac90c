// SPDX-License-Identifier: GPL-3.0-or-later
// The imported-lines list made by the plug-in's registered creator, in a tab-like host: the
// current login's lines with the matched ones filtered out, the match by hand over a stand-in
// stock list (at MI_SMG) and the move into the document once the last line is matched.

#include "EditorTypes.h"
#include "FilterCriteria.h"
#include "GridTableView.h"
#include "ImpTestSupport.h"
#include "ufmPbfImpLst.h"
#include "ufrPbfImpEdc.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace lin_test;

namespace {

class ListaImportu : public Linie
{
protected:
    void SetUp() override
    {
        wykonaj("DELETE FROM PRZYCHODY_BUFOR_IMPORT");
        host = std::make_unique<QWidget>();
        host->resize(1100, 500);
    }
    void TearDown() override
    {
        lista.reset();
        host.reset();
        wykonaj("DELETE FROM PRZYCHODY_BUFOR_IMPORT");
    }
    TfmPbfImpLst &otworz(const QString &dew)
    {
        parametry = {{"_FK_DEW", dew}};
        const int n = IDX("MI_PBFIMP");
        lista.reset(qobject_cast<TfmPbfImpLst *>(AppIF->fmLista(n, n, n, &parametry, host.get())));
        if (!lista)
            throw std::runtime_error("no TfmPbfImpLst");
        host->show();
        lista->Refresh(0);
        QCoreApplication::processEvents();
        return *lista;
    }
    // A staging line of the user at the login with its code and status.
    QString wiersz(const QString &kod, int status, const QString &sesja, const QString &ilosc = "2")
    {
        const QString id = nastepny("G_PBFIMP_ID");
        wykonaj(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR_IMPORT (ID, UZT_ID, SESJA, LP, KOD, ILOSC, CENA_ZAKUPU, "
                               "STATUS) VALUES (%1, %2, %3, %1, '%4', %5, 4, %6)")
                    .arg(id, AppData->Val(1, "ID"), sesja, kod, ilosc)
                    .arg(status));
        return id;
    }
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TfmPbfImpLst> lista;
    TAppMapa parametry;
};

TEST_F(ListaImportu, NiedopasowaneIDopasowanieOstatniegoPrzenosi)
{
    const QString sesja = logowanie();
    const QString dew = dokument(1);
    const QString a = produkt();
    const QString b = produkt();
    const QString kodA = tekst("SELECT KOD FROM PRODUKTY WHERE ID = " + a);
    wiersz(kodA, 1, sesja, "3");
    const QString nieznany = wiersz("NIE-MA", -1, sesja);
    wiersz(kodA, -1, QString::number(sesja.toInt() + 1));   // another login: not shown
    TfmPbfImpLst &l = otworz(dew);
    EXPECT_EQ(l.sbAsortyment->text(), "Asortyment");
    EXPECT_EQ(l.sbAsortyment->toolTip(), "Dopasuj asortyment ręcznie do wybranego rekordu");
    // Only the unmatched line shows; without the filter both lines of the login.
    ASSERT_EQ(l.tvMain->rowCount(), 1);
    // The grid hands out a copy of its filter: the condition is read from a copy kept here.
    vyn::widgets::FilterItemList filtr = l.tvMain->filter();
    const vyn::widgets::FilterCondition *warunek = filtr.findCondition("tvMainSTATUS");
    ASSERT_NE(warunek, nullptr);
    EXPECT_EQ(warunek->displayText, "Dopasowano asortyment");
    obraz(host.get(), "pbfimplst_niedopasowane");
    filtr.removeConditions("tvMainSTATUS");
    l.tvMain->setFilter(filtr);
    EXPECT_EQ(l.tvMain->rowCount(), 2);

    int wybory = 0;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> stany(AppIF->ListWindows, IDX("MI_SMG"),
                                                                    [&](bool, int, int, TAppMapa *, QWidget *) {
                                                                        ++wybory;
                                                                        return b.toInt();
                                                                    });
    l.tvMain->setFocusedRow(l.tvMain->rowCount() - 1);
    ASSERT_EQ(l.BiezaceId(), nieznany.toInt());
    l.sbAsortymentClick();
    EXPECT_EQ(wybory, 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Dane zostały poprawnie zaimportowane."});
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(W, '|') FROM (SELECT FK_PRD || '/' || CAST(ILOSC_JM AS INTEGER) AS W "
                                   "FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1 ORDER BY LP)")
                        .arg(dew)),
              a + "/3|" + b + "/2");
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM PRZYCHODY_BUFOR_IMPORT WHERE SESJA = " + sesja), "0");
    // A list in a tab stays open.
    EXPECT_TRUE(l.isVisible());
}

}   // namespace

namespace {

// The edit form at MI_PBFIMP, as the registered opener makes it: its title by the mode, the unit
// shown from the line and not to be changed, the six fields saved through the logic.
TEST_F(ListaImportu, FormaEdycjiTytulIJednostka)
{
    const QString id = wiersz("K-EDC", -3, logowanie());
    wykonaj("UPDATE PRZYCHODY_BUFOR_IMPORT SET FK_JM = 1, NAZWA = 'Pierwsza' WHERE ID = " + id);
    TAppMapa wartosci;
    TAppMapa params;
    TfrPbfImpEdc edycja(IDX("MI_PBFIMP"), true, id, &wartosci, &params, nullptr);
    edycja.Inicjalizuj();
    edycja.AfterCreate();
    edycja.BeforeShow();
    EXPECT_EQ(edycja.stxTytul->text(), " · EDYCJA ... · ");
    auto *jednostki = qobject_cast<QComboBox *>(edycja.cbFk_Jm->inputWidget());
    ASSERT_NE(jednostki, nullptr);
    EXPECT_EQ(jednostki->currentText(), tekst("SELECT KOD FROM JM WHERE ID = 1"));
    EXPECT_FALSE(edycja.cbFk_Jm->isEnabled());
    EXPECT_EQ(edycja.edNazwa->value().toString(), "Pierwsza");
    obraz(&edycja, "pbfimpedc");
    TfrPbfImpEdc nowy(IDX("MI_PBFIMP"), false, QString(), &wartosci, &params, nullptr);
    EXPECT_EQ(nowy.stxTytul->text(), " · NOWY ... · ");
}

}   // namespace
