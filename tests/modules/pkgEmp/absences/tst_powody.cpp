// SPDX-License-Identifier: GPL-3.0-or-later
// Absence reasons: the code before the description, blanks counting as filled, the three-character
// code, a code shared by two reasons, deleting past the rules, the form's titles, the list window
// with its columns and footer, no tab or embedded list, the right that guards them, and a walk through
// the list window's own buttons by a user with the right and by one without it.

#include "AppDmTestSupport.h"
#include "EditorTypes.h"
#include "EmpTestSupport.h"
#include "FormaTestSupport.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "PluralForms.h"
#include "uLogPbn.h"
#include "uvynDbControls2.h"
#include "ufmPbnLst.h"
#include "ufrPbnEdc.h"
#include "uvynRejestracjaModulu.h"
#include "uxfrLista.h"

#include <QLabel>
#include <QToolButton>

using namespace emp_test;

namespace {

namespace w = vyn::widgets;

const int kPbn = IDX("MI_PBN");

int nowyPowod(const std::function<void(TfrPbnEdc &)> &kroki)
{
    return OtworzFormularz<TfrPbnEdc>(kPbn, QStringLiteral("0"), kroki);
}

int ilePowodow(const QString &warunek)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM POWODY_NIEOBECNOSCI WHERE ") + warunek);
}

TEST_F(Emp, PowodWymagaKoduPotemOpisu)
{
    struct Przypadek
    {
        const char *nazwa;
        const char *kod;
        const char *opis;
        const char *komunikat;   // null: saved without a message
    };
    const Przypadek przypadki[] = {
        {"both empty", "", "", "Proszę uzupełnić pole kod."},
        {"code only", "C1", "", "Proszę uzupełnić pole opis."},
        {"blank code, description", " ", "Opis", nullptr},
        {"blank description", "C2", "   ", nullptr},
        {"both filled", "C3", "Choroba", nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        bool otwarty = false;
        const int przed = ilePowodow(QStringLiteral("1 = 1"));
        const int id = nowyPowod([&](TfrPbnEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWZ POWÓD NIEOBECNOŚCI · "));
            f.edKod->setValue(QString::fromUtf8(p.kod));
            f.meOpis->setValue(QString::fromUtf8(p.opis));
            f.btZatwierdz->click();
            otwarty = f.isVisible();
        });
        if (p.komunikat) {
            // One information message, nothing saved, the form left open.
            EXPECT_LE(id, 0);
            EXPECT_TRUE(otwarty);
            EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(p.komunikat)});
            EXPECT_EQ(ilePowodow(QStringLiteral("1 = 1")), przed);
        } else {
            ASSERT_GT(id, 0);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
            EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || '|' || OPIS FROM POWODY_NIEOBECNOSCI WHERE ID = %1").arg(id)),
                      QString::fromUtf8(p.kod) + u'|' + QString::fromUtf8(p.opis));
        }
    }
}

TEST_F(Emp, KodTrzyZnakiIWspolnyDlaDwoch)
{
    // A fourth character typed does not go in; the same code saved twice.
    for (int k = 0; k < 2; ++k) {
        ModalDriver kierowca;
        kierowca.type(QStringLiteral("edKod"), QStringLiteral("ABCD")).then([k](QWidget *okno) {
            auto *f = qobject_cast<TfrPbnEdc *>(okno);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->edKod->text(), QStringLiteral("ABC"));
            f->meOpis->setValue(QStringLiteral("Urlop %1").arg(k));
            f->btZatwierdz->click();
            if (f->isVisible())
                f->btAnuluj->setFocus(), f->btAnuluj->click();
        });
        EXPECT_GT(AppIF->Edits.Val(kPbn)(kPbn, false, QStringLiteral("0"), nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
    }
    EXPECT_EQ(ilePowodow(QStringLiteral("KOD = 'ABC' AND OPIS STARTING WITH 'Urlop '")), 2);
}

TEST_F(Emp, EdycjaIUsuniecieBezOpisu)
{
    const QString id = vyn::test::wiersz("G_PBN_ID", QStringLiteral("POWODY_NIEOBECNOSCI"), QStringLiteral("KOD"),
                                         QStringLiteral("'PUS'"));
    const int zapisany = OtworzFormularz<TfrPbnEdc>(kPbn, id, [](TfrPbnEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA POWODU NIEOBECNOŚCI · "));
        EXPECT_EQ(f.edKod->text(), QStringLiteral("PUS"));
        zrzutOkna(&f, "emp_powod_edycja");
    });
    EXPECT_LE(zapisany, 0);
    // The stored description is empty: deleting passes the rules after the question.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    TAppMapa params;
    EXPECT_GT(vyn::test::logika<LogPbn>(kPbn).UsunRekord(id, &params), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(ilePowodow(QStringLiteral("ID = ") + id), 0);
}

TEST_F(Emp, ListaPowodowTylkoWOknie)
{
    const QString id = vyn::test::wiersz("G_PBN_ID", QStringLiteral("POWODY_NIEOBECNOSCI"), QStringLiteral("KOD, OPIS"),
                                         QStringLiteral("'L1', 'Na liście'"));
    // A window of its own only: no list frame and no tab creator.
    EXPECT_FALSE(AppIF->ListFrames.Exs(kPbn));
    EXPECT_EQ(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_"), kPbn)), nullptr);
    EXPECT_TRUE(AppIF->ListWindows.Exs(kPbn));
    // Opened to choose: the row chosen is the window's answer.
    ModalDriver kierowca;
    QString wybrany;
    kierowca.then([&](QWidget *okno) {
        okno->resize(700, 400);
        auto *lista = okno->findChild<TfmPbnLst *>();
        ASSERT_NE(lista, nullptr);
        QStringList naglowki;
        for (int k = 0; k < lista->tvMain->columnCount(); ++k)
            if (lista->tvMain->isColumnVisible(k))
                naglowki << lista->tvMain->column(k).field + u'=' + lista->tvMain->column(k).caption;
        EXPECT_EQ(naglowki, (QStringList{QStringLiteral("KOD=Powód"), QStringLiteral("OPIS=Opis")}));
        ASSERT_GT(lista->tvMain->rowCount(), 0);
        const int n = lista->tvMain->rowCount();
        EXPECT_EQ(lista->tvMain->footerText(0),
                  QStringLiteral("%1 ").arg(n)
                      + vyn::rtl::pluralForm(n, QStringLiteral("pozycja"), QStringLiteral("pozycje"),
                                             QStringLiteral("pozycji")));
        EXPECT_TRUE(lista->paDetails->isHidden());
        EXPECT_TRUE(lista->paShowDetails->isHidden());
        zrzutOkna(okno, "emp_powody_lista");
        lista->Refresh(id.toInt());
        wybrany = QString::number(lista->BiezaceId());
        lista->OnRecordDblClick(nullptr);
    });
    TAppMapa p;
    EXPECT_EQ(QString::number(AppIF->ListWindows.Val(kPbn)(true, kPbn, kPbn, &p, nullptr)), id);
    EXPECT_EQ(wybrany, id);
    EXPECT_EQ(kierowca.pending(), 0);
}

TEST_F(Emp, PowodyBezPrawaEdycji)
{
    const QString id = vyn::test::wiersz("G_PBN_ID", QStringLiteral("POWODY_NIEOBECNOSCI"), QStringLiteral("KOD, OPIS"),
                                         QStringLiteral("'BP', 'Bez prawa'"));
    prawa(vyn::test::PrawaLogiki());
    BezPrawNicNieOtwiera(vyn::test::logika<LogPbn>(kPbn), id, komunikaty);
    EXPECT_EQ(ilePowodow(QStringLiteral("ID = ") + id), 1);
}

int otworzPowody()
{
    TAppMapa p;
    return AppIF->fmLista(kPbn, false, kPbn, kPbn, &p, nullptr);
}

QString opisPowodu(const char *kod)
{
    return tekst(
        QStringLiteral("SELECT LIST(OPIS, '|') FROM POWODY_NIEOBECNOSCI WHERE KOD = '%1'").arg(QLatin1String(kod)));
}

TEST_F(Emp, SpacerDodajEdytujUsunZOknaPowodow)
{
    // The reasons' window as the day dialog's reason button opens it, through its own buttons; each
    // saved row read back through the test's own connection.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Usuń": the question
    ModalDriver kierowca;
    QStringList okna;
    const auto okno = [&okna](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); };
    QString poDodaniu, poEdycji, poUsunieciu = QStringLiteral("?");
    kierowca.then(okno)
        .press(QStringLiteral("sbDodaj"))
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("SPWX"))
        .then([](QWidget *w) { qobject_cast<TfrPbnEdc *>(w)->meOpis->setValue(QStringLiteral("Spacer")); })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poDodaniu = opisPowodu("SPW"); })
        .press(QStringLiteral("sbEdytuj"))   // the new reason is the current row
        .then(okno)
        .then([](QWidget *w) { qobject_cast<TfrPbnEdc *>(w)->meOpis->setValue(QStringLiteral("Spacer 2")); })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poEdycji = opisPowodu("SPW"); })
        .press(QStringLiteral("sbUsun"))
        .then([&](QWidget *) { poUsunieciu = opisPowodu("SPW"); })
        .press(QStringLiteral("btAnuluj"));
    otworzPowody();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrPbnEdc", "TfrPbnEdc"}));
    EXPECT_EQ(poDodaniu, QStringLiteral("Spacer"));
    EXPECT_EQ(poEdycji, QStringLiteral("Spacer 2"));
    EXPECT_EQ(poUsunieciu, QString());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
}

TEST_F(Emp, SpacerPowodowBezPrawaNicSieNieZmienia)
{
    const QString id = vyn::test::wiersz("G_PBN_ID", QStringLiteral("POWODY_NIEOBECNOSCI"), QStringLiteral("KOD, OPIS"),
                                         QStringLiteral("'SPB', 'Stały'"));
    // With other rights of the employees' records "Edytuj" opens the reason to be read; without any,
    // it is refused as the add and the delete are.
    for (const bool czytelnik : {true, false}) {
        SCOPED_TRACE(czytelnik ? "other employees' rights" : "no employees' right");
        prawa(vyn::test::PrawaLogiki() + (czytelnik ? QStringLiteral(",UPR_PRC_EPR_DDJ,UPR_PRC_EPR_USN") : QString()));
        komunikaty.clear();
        const int przed = ilePowodow(QStringLiteral("1 = 1"));
        const SpacerBezEdycji w = spacerBezEdycji(id.toInt(), czytelnik, [&] { otworzPowody(); });
        EXPECT_EQ(w.okna, czytelnik ? QStringList({"TxfrLista", "TfrPbnEdc"}) : QStringList{"TxfrLista"});
        EXPECT_EQ(w.uwagi, QStringList());
        EXPECT_EQ(ilePowodow(QStringLiteral("1 = 1")), przed);
        EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || '|' || OPIS FROM POWODY_NIEOBECNOSCI WHERE ID = ") + id),
                  QStringLiteral("SPB|Stały"));
        EXPECT_EQ(komunikaty.texts(), QStringList(czytelnik ? 2 : 3, TLog::BrakUprawnien));
    }
}

}   // namespace
