// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's technology on the first start's database, from the menus: "Technologie" shows the
// technologies' list with its buttons captioned; its "Kreator technologii" opens the wizard, in
// which the code is typed and then the name (which replaces the name proposed from the code), the
// built-in product group is chosen, one stage is added for the built-in operation and the wizard is
// confirmed. The list shows the technology; the database holds it with its name, group and stage.
#include "Dzien.h"
#include "DzienKlawiatura.h"

#include "ModalDriver.h"
#include "ufrMain.h"
#include "uxfmListaBazowa.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The captions of the shown buttons of the list's own button panel, in their order.
QStringList podpisyPrzyciskow(TxfmListaBazowa *lista)
{
    QStringList podpisy;
    for (QAbstractButton *b : lista->paButtons->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (b->isVisible())
            podpisy << b->text();
    return podpisy;
}

TEST(Produkcja, TechnologiaZEtapemZKreatora)
{
    dzien::okno();
    MessageRecorder komunikaty;
    dzien::Log log;
    dzien::otworz({QStringLiteral("Technologie"), QStringLiteral("Technologie")});
    QWidget *tablica = dzien::okno().cxPageControl1->currentWidget();
    ASSERT_NE(tablica, nullptr);
    TxfmListaBazowa *technologie = nullptr;
    for (TxfmListaBazowa *l : tablica->findChildren<TxfmListaBazowa *>())
        if (QLatin1String(l->metaObject()->className()) == QLatin1String("TfmTpr2Lst"))
            technologie = l;
    ASSERT_NE(technologie, nullptr);
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_technologie"));
    const QStringList podpisy = podpisyPrzyciskow(technologie);
    for (const char *podpis : {"Kreator technologii", "Dodaj", "Edytuj", "Klonuj", "Usuń"})
        EXPECT_TRUE(podpisy.contains(QString::fromUtf8(podpis)))
            << podpis << " in " << podpisy.join(u',').toStdString();

    QString zaproponowana;
    {
        ModalDriver kreator;
        kreator
            .then([&](QWidget *k) {
                k->resize(900, 700);
                dzien::wpisz(k, QStringLiteral("edTprKod"), QStringLiteral("TECH-RM"));
                dzien::wpisz(k, QStringLiteral("edTprNazwa"), QString());   // leaving the code proposes the name
                zaproponowana = k->findChild<vyn::widgets::TextEdit *>(QStringLiteral("edTprNazwa"))->text();
                dzien::wpisz(k, QStringLiteral("edTprNazwa"), QStringLiteral("Montaz regalu RM"));
                ASSERT_TRUE(dzien::ustaw(k, {{QStringLiteral("cbFk_Gpr"), 2}}));   // "PRODUKT"
                dzien::zdjecie(k, QStringLiteral("produkcja_kreator_naglowek"));
                ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btDalej")));
                ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btDodajEtap")));   // the operation, the stage
                dzien::zdjecie(k, QStringLiteral("produkcja_kreator_etapy"));
                ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btZatwierdz")));
            })
            .then([](QWidget *operacje) {   // the built-in operation, first in its list
                dzien::zdjecie(operacje, QStringLiteral("produkcja_kreator_operacja"));
                ASSERT_TRUE(dzien::nacisnij(operacje, QStringLiteral("btZatwierdz")));
            })
            .then([](QWidget *etap) {
                dzien::wypelnij(etap, {{QStringLiteral("edKod"), QStringLiteral("MONTAZ")}});
            });
        ASSERT_TRUE(dzien::nacisnij(technologie, QStringLiteral("sbKreator")));
        EXPECT_EQ(kreator.pending(), 0);
    }
    EXPECT_EQ(zaproponowana, QStringLiteral("TECH-RM"));
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT T.NAZWA || '|' || G.KOD || '|' || (SELECT LIST(O.KOD) FROM "
                                          "TECHNOLOGIE_OPERACJE O WHERE O.FK_TPR = T.ID) FROM TECHNOLOGIA_PRODUKCJI "
                                          "T JOIN GRUPA_PRODUKTOWA G ON G.ID = T.FK_GPR WHERE T.KOD = 'TECH-RM'")),
              QStringLiteral("Montaz regalu RM|PRODUKT|MONTAZ"))
        << komunikaty.texts().join(u'\n').toStdString();
    bool pokazana = false;
    for (const dzien::Wiersz &w : dzien::odswiezone(technologie))
        pokazana = pokazana || w.values().contains(QStringLiteral("TECH-RM"));
    EXPECT_TRUE(pokazana);
    EXPECT_TRUE(log.bledy().isEmpty()) << log.bledy().join(u'\n').toStdString();
}

}   // namespace
