// SPDX-License-Identifier: GPL-3.0-or-later
// The operation list and form offscreen, made by the plug-in's registered creator and opener: the
// list's title, columns and the one-column mode of the operation picker; the form's titles, the
// factor editable only while the norm update is ticked (its value kept), the type picked in the
// type list, and an insert without type refused with the form left open.

#include "RteTestSupport.h"

#include "GridTableView.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "ModalDriver.h"
#include "uAppRepozytoria.h"
#include "ufmOtcLst.h"
#include "ufrOtcEdc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>
#include <memory>

using namespace rte_test;

namespace {

// Ticks or clears the check box as the user's click does (its change signal sent).
void kliknij(vyn::widgets::CheckBoxEdit *pole, bool zaznaczony)
{
    const vyn::widgets::EditProperties &p = pole->item()->properties();
    pole->changeValue(zaznaczony ? p.valueChecked : p.valueUnchecked);
}

class OknaOperacji : public OknaRte
{
protected:
    TfmOtcLst *lista(TAppMapa parametry) { return ramka<TfmOtcLst>("MI_OTC", std::move(parametry)); }
};

QStringList widoczneKolumny(const TxfmListaBazowa &lista)
{
    QStringList k;
    for (int i = 0; i < lista.tvMain->columnCount(); ++i)
        if (lista.tvMain->isColumnVisible(i))
            k << lista.tvMain->column(i).field;
    return k;
}

TEST_F(OknaOperacji, ListaKolumnyIJednaKolumnaWybieraka)
{
    const QString tgn = typGniazda(QStringLiteral("OKNA-OTC-TGN"));
    operacja(QStringLiteral("OKNA-OTC"), tgn);
    wykonaj(QStringLiteral("UPDATE OPERACJA_TECHNOLOGICZNA SET TYP = 1, NAZWA = 'Montaż ramy' WHERE KOD = 'OKNA-OTC'"));
    auto *l = lista({});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · LISTA OPERACJI TECHNOLOGICZNYCH · "));
    EXPECT_EQ(widoczneKolumny(*l), QStringList({"KOD", "NAZWA", "TYP", "TGN_KOD", "GPC_KOD"}));
    int r = -1;
    for (int i = 0; i < l->tvMain->rowCount(); ++i)
        if (l->tvMain->value(i, QStringLiteral("tvMainKOD")).toString() == QLatin1String("OKNA-OTC"))
            r = i;
    ASSERT_GE(r, 0);
    EXPECT_EQ(l->tvMain->value(r, QStringLiteral("tvMainTGN_KOD")).toString(), QStringLiteral("OKNA-OTC-TGN"));
    const auto &typ = l->tvMain->column(l->ZnajdzKolumne(QStringLiteral("TYP")));
    const vyn::widgets::EditItem *e = TAppRepozytoria::cxerMain().get(typ.repositoryItem);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->displayText(l->tvMain->value(r, QStringLiteral("tvMainTYP"))), QStringLiteral("Montaż"));
    zrzutOkna(host.get(), "rte_lista_operacji");

    struct Przypadek
    {
        const char *parametr;
        QStringList kolumny;
    };
    for (const Przypadek &p : {Przypadek{"KOD", {"KOD"}}, Przypadek{"NAZWA", {"NAZWA"}},
                               Przypadek{"", {"KOD", "NAZWA", "TYP", "TGN_KOD", "GPC_KOD"}}}) {
        SCOPED_TRACE(p.parametr);
        auto *jedna = lista({{QStringLiteral("POKAZ_JEDNA_KOLUMNE"), QLatin1String(p.parametr)}});
        ASSERT_NE(jedna, nullptr);
        EXPECT_EQ(widoczneKolumny(*jedna), p.kolumny);
    }
}

// The operation form opened by its registered opener, the steps playing the user.
int formularzOperacji(bool edycja, const QString &id, ModalDriver &kierowca)
{
    const int n = IDX("MI_OTC");
    TAppMapa params, wartosci;
    const int wynik = AppIF->Edits.Val(n)(n, edycja, id, &params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

TfrOtcEdc &formaOperacji(QWidget *w)
{
    auto *f = qobject_cast<TfrOtcEdc *>(w);
    if (!f)
        throw std::runtime_error("TfrOtcEdc");
    return *f;
}

TEST_F(OknaOperacji, FormularzWspolczynnikTypIOdmowaBezTypu)
{
    ListaZastepcza typy("MI_TGN");
    const QString tgn = typGniazda(QStringLiteral("OKNA-FORMA-TGN"));

    // New without a type: refused with its message, the form stays open and is then cancelled.
    {
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *w) {
                TfrOtcEdc &f = formaOperacji(w);
                EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA OPERACJA TECHNOLOGICZNA · "));
                f.edKod->setText(QStringLiteral("OKNA-BEZ-TYPU"));
            })
            .press(QStringLiteral("btZatwierdz"))
            .then([&](QWidget *w) {
                EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie wybrano typu gniazda produkcyjnego."));
                EXPECT_NE(qobject_cast<TfrOtcEdc *>(w), nullptr);
            })
            .press(QStringLiteral("btAnuluj"));
        EXPECT_LE(formularzOperacji(false, QStringLiteral("0"), kierowca), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA WHERE KOD = 'OKNA-BEZ-TYPU'")),
                  0);
    }

    // New with a type picked in the type list (a cancelled pick first keeps it), the factor ticked and
    // unticked: disabled, its value kept and saved.
    typy.wynik = 0;
    int id = 0;
    {
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *w) {
                TfrOtcEdc &f = formaOperacji(w);
                f.show();
                f.edKod->setText(QStringLiteral("OKNA-Z-TYPEM"));
                EXPECT_FALSE(f.meWsp_Aktualizacji_Norm->isEnabled());
                f.edFk_TgnButtonClick();
                EXPECT_EQ(f.Typ()->GetId(), 0);
                typy.wynik = tgn.toInt();
                f.edFk_TgnButtonClick();
                EXPECT_EQ(f.Typ()->GetId(), tgn.toInt());
                EXPECT_EQ(f.edFk_Tgn->text(), QStringLiteral("OKNA-FORMA-TGN"));
                kliknij(f.ckAktualizacja_Norm, true);
                EXPECT_TRUE(f.meWsp_Aktualizacji_Norm->isEnabled());
                f.meWsp_Aktualizacji_Norm->setValue(2.5);
                kliknij(f.ckAktualizacja_Norm, false);
                EXPECT_FALSE(f.meWsp_Aktualizacji_Norm->isEnabled());
                f.rgTyp->setValue(1);
                zrzutOkna(&f, "rte_forma_operacji");
                f.ControlsDep(4);
                EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Próba wywołania nieistniejącej sekcji 4!"));
            })
            .press(QStringLiteral("btZatwierdz"));
        id = formularzOperacji(false, QStringLiteral("0"), kierowca);
    }
    ASSERT_GT(id, 0);
    ASSERT_EQ(typy.wywolania.size(), 2u);
    EXPECT_EQ(typy.wywolania[0].params.at(QStringLiteral("_@LOCATE")), QStringLiteral("0"));
    EXPECT_EQ(typy.wywolania[1].params.at(QStringLiteral("_@LOCATE")), QStringLiteral("0"));
    EXPECT_TRUE(typy.wywolania[0].wybierz);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_TGN || ':' || TYP || ':' || AKTUALIZACJA_NORM || ':' || "
                                   "WSP_AKTUALIZACJI_NORM FROM OPERACJA_TECHNOLOGICZNA WHERE ID = %1")
                        .arg(id)),
              tgn + QStringLiteral(":1:0:2.5000"));

    // Edited: the edit title, the picker placed on the current type.
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *w) {
            TfrOtcEdc &f = formaOperacji(w);
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA OPERACJI TECHNOLOGICZNEJ · "));
            typy.wynik = -1;
            f.edFk_TgnButtonClick();
            EXPECT_EQ(f.Typ()->GetId(), tgn.toInt());
        })
        .press(QStringLiteral("btAnuluj"));
    formularzOperacji(true, QString::number(id), kierowca);
    EXPECT_EQ(typy.wywolania.back().params.at(QStringLiteral("_@LOCATE")), tgn);
}

}   // namespace
