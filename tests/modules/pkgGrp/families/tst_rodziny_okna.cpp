// SPDX-License-Identifier: GPL-3.0-or-later
// The lists and forms of families and family elements: a group's rows only, ordered by code; the
// form's titles, the group shown by its code through a picker the user cannot reach, the
// not-applicable group by default, and the refusals of a save.

#include "EditorTypes.h"
#include "GridTableView.h"
#include "GrpTestSupport.h"
#include "ModalDriver.h"
#include "uvynDbControls2.h"
#include "uxfmListaZalezna.h"
#include "ufmRdzLst.h"
#include "ufrRdzEdc.h"
#include "uxfrEdycja.h"

#include <QApplication>
#include <QLabel>

using namespace grp_test;

namespace {

QString tytulFormy(const TxfrEdycja &f)
{
    // The title has spaces around it, and the expected texts are written without them.
    return f.stxTytul->text().trimmed();
}

// The form of identifier n opened by its opener (new: key "0") with the values, the steps run on it
// before the button is pressed.
int otworzFormularz(int n, const QString &id, TAppMapa wartosci, const std::function<void(TfrRodzinaEdc &)> &praca,
                    const char *przycisk = "btAnuluj")
{
    // The opener returns only when the form has closed, so the work and the closing button are
    // queued beforehand. With the default btAnuluj nothing is saved.
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrRodzinaEdc *>(okno);
        ASSERT_NE(f, nullptr);
        praca(*f);
    });
    kierowca.press(QLatin1String(przycisk));
    TAppMapa params;
    // The edit flag follows from the key: "0" opens a new row, any other key a stored one. The
    // values are a copy, so the caller's map stays as it was.
    const int wynik = AppIF->Edits.Val(n)(n, id != u"0", id, &params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

TEST_F(Grp, ListaRodzinGrupyWedlugKodu)
{
    const QString a = grupa(QStringLiteral("GPR-LST-A"));
    const QString b = grupa(QStringLiteral("GPR-LST-B"));
    for (const char *tabela : {"RODZINA", "RODZINA_ELEMENTY"}) {
        SCOPED_TRACE(tabela);
        const QString t = QLatin1String(tabela);
        // Codes go in as C, A, B2 with another group's B in between. The expected A, B2, C can
        // come neither from the order of insertion nor from a list that ignores the group.
        rodzina(a, QStringLiteral("LST-%1-C").arg(t), tabela);
        rodzina(a, QStringLiteral("LST-%1-A").arg(t), tabela);
        rodzina(b, QStringLiteral("LST-%1-B").arg(t), tabela);
        rodzina(a, QStringLiteral("LST-%1-B2").arg(t), tabela);
        const int n = t == u"RODZINA" ? kRdz : kRel;
        QWidget rodzic;
        rodzic.resize(700, 300);
        // The same pair of parameters ties a list to its parent row on a form's tab: here the rows
        // whose FK_GPR is group a.
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPR")}, {QStringLiteral("_@FK_VALUE"), a}};
        // The pointer does not own the list; it belongs to rodzic and goes with it at the end of
        // the pass.
        auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, n, n, &params, &rodzic));
        ASSERT_NE(lista, nullptr);
        // The cast above accepts either list, so the class name is what tells that the identifier
        // opened the right one.
        EXPECT_EQ(QString::fromLatin1(lista->metaObject()->className()), n == kRdz ? u"TfmRdzLst" : u"TfmRelLst");
        QStringList widoczne, kody;
        // Hidden columns are skipped, so the check concerns what the user sees and in which order.
        for (int k = 0; k < lista->tvMain->columnCount(); ++k)
            if (lista->tvMain->isColumnVisible(k))
                widoczne << lista->tvMain->column(k).field;
        EXPECT_EQ(widoczne, (QStringList{"KOD", "NAZWA"}));
        lista->Refresh(0);
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            kody << lista->tvMain->value(r, QStringLiteral("KOD")).toString();
        EXPECT_EQ(kody,
                  (QStringList{QStringLiteral("LST-%1-A").arg(t), QStringLiteral("LST-%1-B2").arg(t),
                               QStringLiteral("LST-%1-C").arg(t)}));
        if (n == kRdz)
            zrzutOkna(&rodzic, "grp_rodziny_lista");
    }
}

TEST_F(Grp, FormularzeRodzinyIElementu)
{
    const QString gpr = grupa(QStringLiteral("GPR-FRM"));
    // The same constant that aplikacja puts into Systemowe. It is read from the database, so the
    // test does not assume which key the group has.
    const QString nd = tekst(QStringLiteral("SELECT GPR_ND FROM STALE_SYSTEMOWE"));
    const QString kodNd = tekst(QStringLiteral("SELECT KOD FROM GRUPA_PRODUKTOWA WHERE ID = ") + nd);
    const QString rdz = rodzina(gpr, QStringLiteral("FRM-RDZ"));
    const QString rel = rodzina(gpr, QStringLiteral("FRM-REL"), "RODZINA_ELEMENTY");
    struct Przypadek
    {
        int n;
        QString id;
        bool zGrupa;
        const char *tytul;
        QString grupa;   // the code the picker shows
    };
    // Three sources of the group: none given for a new row (the not-applicable one), FK_GPR among
    // the values, and the stored row's own group, for which no value is passed.
    const Przypadek przypadki[] = {
        {kRdz, QStringLiteral("0"), false, "· NOWA RODZINA ·", kodNd},
        {kRdz, QStringLiteral("0"), true, "· NOWA RODZINA ·", QStringLiteral("GPR-FRM")},
        {kRdz, rdz, false, "· EDYCJA RODZINY ·", QStringLiteral("GPR-FRM")},
        {kRel, QStringLiteral("0"), false, "· NOWY ELEMENT ·", kodNd},
        {kRel, rel, false, "· EDYCJA ELEMENTU ·", QStringLiteral("GPR-FRM")},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.tytul);
        TAppMapa wartosci;
        if (p.zGrupa)
            wartosci[QStringLiteral("FK_GPR")] = gpr;
        otworzFormularz(p.n, p.id, wartosci, [&](TfrRodzinaEdc &f) {
            EXPECT_EQ(tytulFormy(f), QString::fromUtf8(p.tytul));
            EXPECT_EQ(f.edFk_Gpr->text(), p.grupa);
            // A new form without a group must hold nd; the new family with FK_GPR and both stored
            // rows must hold gpr.
            EXPECT_EQ(f.Grupa()->GetId(), (p.zGrupa || p.id != u"0" ? gpr : nd).toInt());
            EXPECT_EQ(f.edFk_Gpr->focusPolicy(), Qt::NoFocus);   // Tab passes it by
            EXPECT_GE(f.width(), 425);
            if (p.n == kRel && p.id != u"0")
                zrzutOkna(&f, "grp_element_formularz");
        });
    }
}

TEST_F(Grp, ZapisRodzinyZFormularza)
{
    const QString a = grupa(QStringLiteral("GPR-ZPS-A"));
    const QString b = grupa(QStringLiteral("GPR-ZPS-B"));
    // The code is taken in group a while the form saves into b, so the refusal comes from the
    // whole table.
    rodzina(a, QStringLiteral("ZPS-ZAJETY"));
    struct Przypadek
    {
        const char *kod;
        bool zapisany;
    };
    // The refused cases come first, so the number of families in b goes 0, 0, 1.
    for (const Przypadek p : {Przypadek{"ZPS-ZAJETY", false}, Przypadek{"", false}, Przypadek{"ZPS-NOWY", true}}) {
        SCOPED_TRACE(p.kod);
        MessageRecorder r{MessageRecorder::Expecting};
        ModalDriver kierowca;
        bool otwarta = false;
        kierowca.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrRodzinaEdc *>(okno);
            ASSERT_NE(f, nullptr);
            f->Kontrolki->SetValueToControl(QStringLiteral("KOD"), QLatin1String(p.kod));
            f->Kontrolki->SetValueToControl(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
        });
        kierowca.press(QStringLiteral("btZatwierdz"));
        // The second pair of steps is queued for the refused cases only. After a successful save
        // no form would be left to play it, and pending() would not be 0.
        if (!p.zapisany) {
            // The refused save leaves the form open: it is cancelled then.
            kierowca.then([&](QWidget *okno) { otwarta = okno != nullptr; });
            kierowca.press(QStringLiteral("btAnuluj"));
        }
        TAppMapa params, wartosci{{QStringLiteral("FK_GPR"), b}};
        const int wynik = AppIF->Edits.Val(kRdz)(kRdz, false, QStringLiteral("0"), &params, &wartosci, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(wynik > 0, p.zapisany);
        EXPECT_EQ(otwarta, !p.zapisany);
        // One message for a refusal and none for a save that went through; the refusal has to name
        // the code's field.
        EXPECT_EQ(r.count(), p.zapisany ? 0 : 1);
        if (!p.zapisany) {
            EXPECT_TRUE(r.lastText().contains(QStringLiteral("Kod"))) << r.lastText().toStdString();
        }
        EXPECT_EQ(ile(QStringLiteral("RODZINA"), QStringLiteral("FK_GPR = %1").arg(b)), p.zapisany ? 1 : 0);
    }
}

}   // namespace
