// SPDX-License-Identifier: GPL-3.0-or-later
// The change history as the program shows it: a user added and renamed from Konfiguracja ›
// Użytkownicy leaves its history rows, an edit the last (read back from a second connection); the users list's own
// "Historia rekordu" shows exactly those in a window, without the year panel; Kartoteki › Historia
// opens the whole history in a tab on this year, read-only. A user without the right to the
// history is not offered the menu item.
#include "ProgramTestSupport.h"

#include "GridTableView.h"
#include "Identifiers.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

using namespace program;

class SpacerHistoria : public Program
{};

// The kinds of change the list shows for its rows, in order (through the column's combo).
QStringList rodzaje(TxfmListaBazowa &lista)
{
    lista.tvMain->last();
    const int kolumna = lista.ZnajdzKolumne(QStringLiteral("STATUS_ZMIANY"));
    auto *tabela = qobject_cast<QTableView *>(lista.tvMain->tableWidget());
    auto *tekst = tabela ? qobject_cast<QStyledItemDelegate *>(tabela->itemDelegateForColumn(kolumna)) : nullptr;
    QStringList r;
    for (int i = 0; tekst && i < lista.tvMain->rowCount(); ++i)
        r << tekst->displayText(lista.tvMain->value(i, kolumna), QLocale());
    return r;
}

TEST_F(SpacerHistoria, HistoriaRekorduIHistoriaZMenu)
{
    pokazane();
    TxfmListaBazowa *uzytkownicy = listaZMenu("miUzt");
    ASSERT_NE(uzytkownicy, nullptr);
    formularzListy(uzytkownicy->sbDodaj,
                   {{"edKod", "HST_SPACER"}, {"edNazwa", "Jan Historyczny"}, {"edHaslo", "x1"}, {"edHaslo2", "x1"}});
    const QString id = zDrugiego(QStringLiteral("SELECT ID FROM UZYTKOWNICY WHERE KOD = 'HST_SPACER'"));
    ASSERT_GT(id.toInt(), 0);
    uzytkownicy->Refresh(id.toInt());
    ASSERT_EQ(uzytkownicy->BiezaceId(), id.toInt());
    const QString zapisane = QStringLiteral("SELECT LIST(STATUS_ZMIANY) FROM (SELECT STATUS_ZMIANY FROM HISTORIA "
                                            "WHERE MI = %1 AND ID_REKORDU = %2 ORDER BY ID)")
                                 .arg(IDX("MI_UZT"))
                                 .arg(id);
    const QString poDodaniu = zDrugiego(zapisane);
    ASSERT_TRUE(poDodaniu.startsWith(u'0')) << poDodaniu.toStdString();
    formularzListy(uzytkownicy->sbEdytuj, {{"edNazwa", "Jan Historyczny-Nowak"}});
    // The rename adds one edit to what adding the user wrote.
    EXPECT_EQ(zDrugiego(zapisane), poDodaniu + QStringLiteral(",1"));
    QStringList oczekiwane;
    for (const QString &rodzaj : zDrugiego(zapisane).split(u','))
        oczekiwane << (rodzaj == u"0" ? QStringLiteral("Dodanie") : QStringLiteral("Edycja"));

    // The list's own "Historia rekordu": the record's rows in a window, no year panel.
    uzytkownicy->Refresh(id.toInt());
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            TxfmListaBazowa *historia = ramka(o);
            ASSERT_NE(historia, nullptr);
            EXPECT_EQ(historia->getTitle(), QStringLiteral(" · HISTORIA · "));
            EXPECT_TRUE(historia->paFilters->isHidden());
            EXPECT_EQ(rodzaje(*historia), oczekiwane);
            EXPECT_TRUE(historia->sbDodaj->isHidden());
            zdjecie(o, QStringLiteral("hst_rekordu_spacer"));
            qobject_cast<QDialog *>(o)->reject();
        });
        ASSERT_TRUE(uzytkownicy->miHistoria->isVisible());
        uzytkownicy->miHistoria->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
    }

    // The whole history in a tab: this year chosen, the user's rows among its rows, read-only.
    TxfmListaBazowa *historia = listaZMenu("Hi1");
    ASSERT_NE(historia, nullptr);
    EXPECT_EQ(historia->getTitle(), QStringLiteral(" · HISTORIA · "));
    auto *rok = historia->findChild<QComboBox *>(QStringLiteral("cbRok"));
    ASSERT_NE(rok, nullptr);
    EXPECT_EQ(rok->currentText(), QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(nacisnij(historia, "sbDodaj"));
    EXPECT_FALSE(nacisnij(historia, "sbEdytuj"));
    historia->tvMain->last();
    int wiersze = 0;
    for (int i = 0; i < historia->tvMain->rowCount(); ++i)
        wiersze += historia->tvMain->value(i, QStringLiteral("MI")).toInt() == IDX("MI_UZT")
            && historia->tvMain->value(i, QStringLiteral("ID_REKORDU")).toString() == id;
    EXPECT_EQ(wiersze, oczekiwane.size());
    zdjecie(historia, QStringLiteral("hst_lista_spacer"));
    EXPECT_EQ(bledyLogu(), QStringList());

    nowaSesjaBezPrawa("UPR_QVR_HST");
    auto *pozycja = okno->findChild<QAction *>(QStringLiteral("Hi1"));
    ASSERT_NE(pozycja, nullptr);
    EXPECT_FALSE(pozycja->isVisible());
}

}   // namespace
