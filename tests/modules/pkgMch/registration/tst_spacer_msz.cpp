// SPDX-License-Identifier: GPL-3.0-or-later
// A walk from the first start and the login through CMMS › "Obiekty" to the object list in a tab of
// the main window: a kind chosen in its filter tree narrows the rows. Pictures of the object list
// with its tabs and of the buildings list are left in the test's working folder.
#include "SpacerSupport.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uTarvoFree.h"
#include "uxfmLista.h"
#include "uxfmTreeListaBazowa.h"

#include <QTabWidget>

namespace {

QStringList kody(const TxfmListaBazowa *lista)
{
    QStringList k;
    for (int r = 0; lista && r < lista->tvMain->rowCount(); ++r)
        k << lista->tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
    k.sort();
    return k;
}

// The plug-in's frame in the current tab, by its component name (the plug-in keeps its classes).
TxfmLista *listaZakladki(const char *nazwa)
{
    QWidget *strona = frMain->cxPageControl1->currentWidget();
    return strona ? strona->findChild<TxfmLista *>(QLatin1String(nazwa)) : nullptr;
}

TEST(SpacerMsz, OdLogowaniaDoListyObiektowZawezonejDrzewem)
{
    spacer::Dom dom;
    const auto kierowca = spacer::pierwszyStart(QStringLiteral("Tajne.Haslo1"));
    QStringList wszystkie, narzedzia, budynki;
    spacer::Spacer krok([&] {
        spacer::dodajObiekty();
        spacer::kliknij("nbrMaszyny2", "nbiMsz2");
        TxfmLista *lista = listaZakladki("fmMszLst");
        wszystkie = kody(lista);
        const auto *filtr =
            lista ? lista->findChild<TxfmTreeListaBazowa *>(QStringLiteral("fmMszFilterTree")) : nullptr;
        if (filtr) {
            vyn::widgets::TreeList *drzewo = filtr->treeMain;
            for (int i = 0; i < drzewo->topLevelCount(); ++i) {
                vyn::widgets::TreeListNode *rodzaje = drzewo->topLevelNode(i);
                for (int j = 0; j < rodzaje->childCount(); ++j)
                    if (i == 4 && drzewo->displayText(rodzaje->child(j), 0) == u"narzędzie")
                        drzewo->setFocusedNode(rodzaje->child(j));
            }
            Q_EMIT drzewo->nodeDoubleClicked(drzewo->focusedNode());
            narzedzia = kody(lista);
            lista->pcDetails->show();
        }
        frMain->grab().save(QStringLiteral("spacer_lista_obiektow.png"));
        spacer::kliknij("nbrMaszyny2", "nbiMszBudynki");
        budynki = kody(listaZakladki("fmMszBudynkiLst"));
        frMain->grab().save(QStringLiteral("spacer_lista_budynkow.png"));
        frMain->close();
    });

    EXPECT_EQ(TarvoFreeStart(), 0);
    const QStringList okna = kierowca->okna();
    EXPECT_FALSE(okna.filter(QStringLiteral("TfrMain")).isEmpty()) << qPrintable(okna.join(u'\n'));
    EXPECT_EQ(wszystkie, QStringList({"W-MASZ", "W-NARZ"}));   // buildings hidden in "Obiekty"
    EXPECT_EQ(narzedzia, QStringList({"W-NARZ"}));
    EXPECT_EQ(budynki, QStringList({"W-BUD"}));
}

}   // namespace
