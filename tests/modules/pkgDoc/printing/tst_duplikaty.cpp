// SPDX-License-Identifier: GPL-3.0-or-later
// The duplicate dialog (DI_DDP) and the list of a document's duplicates (MI_DDP) offscreen: the
// mode switch, the refusal without a picked duplicate, the picker's list window, the values a
// confirm hands back, the list's rows, columns, sort and footer.

#include "DrukTestSupport.h"

#include "EditorTypes.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "uvynRefreshData.h"
#include "ufmDdpLst.h"
#include "ufrDdpDlg.h"

#include <QLabel>
#include <QPushButton>

using namespace druk_test;

namespace {

class Duplikaty : public Rejestr
{
protected:
    static int duplikat(int dew, const char *data)
    {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DDP_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_DUPLIKATY (ID, FK_DEW, DATA_WYSTAWIENIA) VALUES (%1, %2, '%3')")
                    .arg(id)
                    .arg(dew)
                    .arg(QLatin1String(data)));
        return id;
    }
    std::unique_ptr<TfrDdpDlg> otworz(int dew)
    {
        m_wartosci.clear();
        m_params = {{QStringLiteral("DEW_ID"), QString::number(dew)}};
        auto d = std::make_unique<TfrDdpDlg>(&m_wartosci, &m_params, nullptr);
        d->Inicjalizuj();
        d->AfterCreate();
        d->show();
        QCoreApplication::processEvents();
        return d;
    }
    TAppMapa m_wartosci, m_params;
};

TEST_F(Duplikaty, ZarejestrowaneOkna)
{
    EXPECT_TRUE(AppIF->Dialogs.Exs(IDX("DI_DDP")));
    EXPECT_TRUE(AppIF->ListWindows.Exs(IDX("MI_DDP")));
    EXPECT_TRUE(AppIF->ListFrames.Exs(IDX("MI_DDP")));
}

// Exactly one of the date and the picker is enabled, following the radio group both ways; a new
// duplicate defaults to today and hands back its date.
TEST_F(Duplikaty, TrybWlaczaDateAlboWybor)
{
    AppData->Data = QDateTime(QDate(2025, 3, 10), QTime(0, 0));
    const int dew = dokument(rodzajDruku(0, -1));
    auto d = otworz(dew);
    EXPECT_EQ(d->stxTytul->text(), u" · DUPLIKAT DOKUMENTU · ");
    EXPECT_EQ(d->dtDataWystawienia->value().toDate(), QDate(2025, 3, 10));
    for (int tryb : {0, 1, 0, 1, 0}) {
        SCOPED_TRACE(tryb);
        d->rg1->changeValue(tryb);
        EXPECT_EQ(d->dtDataWystawienia->isEnabled(), tryb == 0);
        EXPECT_EQ(d->edId_Ddp->isEnabled(), tryb == 1);
    }
    obraz(d.get(), "duplikat_dialog");
    d->dtDataWystawienia->changeValue(QDate(2025, 4, 2));
    d->btZatwierdz->click();
    EXPECT_GT(d->JakiWynik(), 0);
    EXPECT_EQ(m_wartosci.at(QStringLiteral("TRYB")), u"0");
    EXPECT_TRUE(m_wartosci.at(QStringLiteral("DATA")).startsWith(u"2025-04-02"));
    EXPECT_EQ(m_wartosci.at(QStringLiteral("DDP_ID")), u"0");
}

// An earlier duplicate: refused until one is picked; the picker opens the duplicates list in choose
// mode for this document, then shows the chosen duplicate's date.
TEST_F(Duplikaty, WczesniejszyZListy)
{
    const int dew = dokument(rodzajDruku(0, -1));
    const int ddp = duplikat(dew, "2025-02-03");
    TAppMapa lista;
    int otwarcia = 0;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> okno(
        AppIF->ListWindows, IDX("MI_DDP"), [&](bool wybierz, int log, int sql, TAppMapa *p, QWidget *) {
            ++otwarcia;
            EXPECT_TRUE(wybierz);
            EXPECT_EQ(log, IDX("MI_DDP"));
            EXPECT_EQ(sql, IDX("MI_DDP"));
            lista = *p;
            return ddp;
        });
    auto d = otworz(dew);
    d->rg1->changeValue(1);
    d->btZatwierdz->click();
    EXPECT_LE(d->JakiWynik(), 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nie wybrano dokumentu do druku!"});
    EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Error);

    d->edId_DdpPropertiesButtonClick(1);
    EXPECT_EQ(otwarcia, 0);
    Q_EMIT d->edId_Ddp->buttonClicked(0);
    EXPECT_EQ(otwarcia, 1);
    EXPECT_EQ(lista.at(QStringLiteral("_@DISABLE_EDITING")), u"1");
    EXPECT_EQ(lista.at(QStringLiteral("_@DISABLE_FILTERS")), u"1");
    EXPECT_EQ(lista.at(QStringLiteral("DEW_ID")), QString::number(dew));
    EXPECT_TRUE(d->edId_Ddp->text().startsWith(u"2025-02-03")) << d->edId_Ddp->text().toStdString();
    d->btZatwierdz->click();
    EXPECT_GT(d->JakiWynik(), 0);
    EXPECT_EQ(m_wartosci.at(QStringLiteral("TRYB")), u"1");
    EXPECT_EQ(m_wartosci.at(QStringLiteral("DDP_ID")), QString::number(ddp));
}

// The list holds only the duplicates of the document of DEW_ID, sorted by its code, counted.
TEST_F(Duplikaty, ListaDuplikatowDokumentu)
{
    const int dew = dokument(rodzajDruku(0, -1));
    const int inny = dokument(rodzajDruku(0, -1));
    const std::set<int> wlasne{duplikat(dew, "2025-01-01"), duplikat(dew, "2025-01-05")};
    duplikat(inny, "2025-01-07");
    QWidget host;
    host.resize(800, 500);
    TAppMapa params{{QStringLiteral("DEW_ID"), QString::number(dew)}};
    const int n = IDX("MI_DDP");
    std::unique_ptr<TfmDdpLst> lista(qobject_cast<TfmDdpLst *>(AppIF->fmLista(n, n, n, &params, &host)));
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    const vyn::widgets::GridTableView &g = *lista->tvMain;
    ASSERT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.column(0).field, u"ID");
    EXPECT_FALSE(g.isColumnVisible(0));
    EXPECT_FALSE(g.column(0).customizable);
    EXPECT_EQ(g.column(1).field, u"DEW_KOD");
    EXPECT_EQ(g.column(2).field, u"DATA_WYSTAWIENIA");
    const auto sort = g.sortKeys();
    ASSERT_EQ(sort.size(), 1u);
    EXPECT_EQ(sort[0].column, 1);
    EXPECT_EQ(sort[0].order, Qt::AscendingOrder);
    const auto &stopka = g.footerSummaries();
    ASSERT_EQ(stopka.size(), 1u);
    EXPECT_EQ(stopka[0].column, u"tvMainDEW_KOD");
    EXPECT_EQ(stopka[0].format, u"# ##0 pozycji");
    EXPECT_EQ(g.groupSummaries().size(), 1u);
    std::set<int> wiersze;
    for (int r = 0; r < g.rowCount(); ++r)
        wiersze.insert(g.value(r, 0).toInt());
    EXPECT_EQ(wiersze, wlasne);
    host.show();
    obraz(&host, "duplikaty_lista");
}

}   // namespace
