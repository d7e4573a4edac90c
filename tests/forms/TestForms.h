// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms of the form tests: an edit form of T_FORMY with KOD on the second tab of a tabbed
// group, and a dialog with one text editor; a spacer of a chosen height sizes their content.

#include "EditItem.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uxfrDialog.h"
#include "uxfrEdycja.h"
#include "uxfmListaZalezna.h"
#include "uvynRefreshData.h"
#include "GridControl.h"
#include "GridTableView.h"

#include <memory>

namespace forms_test {

// Builds the two forms and the list that the tests open. Each form's constructor creates its
// editors and hangs them in layout groups inherited from the base. PrzypiszKontrolki then ties
// field names to those editors, so they must exist before it runs. Tests reach the widgets by
// object name or through the public pointers, while the static walidacja and the counter
// odswiezenia let them steer and observe a form.
inline vyn::widgets::TextEdit *edytor(const char *nazwa)
{
    return vyn::widgets::createEditorAs<vyn::widgets::TextEdit>(
        std::make_shared<vyn::widgets::EditItem>(QString::fromLatin1(nazwa), vyn::widgets::EditKind::Text));
}

// A widget of a fixed size, to give a form's content a known size.
inline QWidget *wypelniacz(vyn::widgets::LayoutGroup *grupa, int szerokosc, int wysokosc)
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("wypelniacz"));
    // Fixed in both directions so that no layout can stretch or squeeze it; the sizing tests
    // change one side afterwards to reach an exact content size.
    w->setFixedSize(szerokosc, wysokosc);
    grupa->addItem(w);
    return w;
}

class TfrTestEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrTestEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
        : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
    {
        using vyn::widgets::LayoutGroup;
        using vyn::widgets::LayoutItem;
        auto *zakladki = new LayoutGroup(QStringLiteral("lcgZakladki"), LayoutGroup::Tabbed);
        auto *ogolne = new LayoutGroup(QStringLiteral("lcgOgolne"), LayoutGroup::Vertical);
        ogolne->setCaption(QStringLiteral("Ogólne"));
        auto *kody = new LayoutGroup(QStringLiteral("lcgKody"), LayoutGroup::Vertical);
        kody->setCaption(QStringLiteral("Kody"));
        edNazwa = edytor("edNazwa");
        edKod = edytor("edKod");
        ogolne->addItem(new LayoutItem(QStringLiteral("lciNazwa"), QStringLiteral("Nazwa"), edNazwa));
        kody->addItem(new LayoutItem(QStringLiteral("lciKod"), QStringLiteral("Kod"), edKod));
        // The order of adding gives the tab index: lcgOgolne is 0 and lcgKody is 1, the index the
        // tests expect when KOD gets the focus.
        zakladki->addItem(ogolne);
        zakladki->addItem(kody);
        lcgMainControls->addItem(zakladki);
    }

    void PrzypiszKontrolki() override
    {
        TvynDbControlLinks2 m;
        m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 20, false};
        // The add test expects "bez nazwy" in edNazwa when the caller passes no NAZWA. KOD has no
        // such text, so confirming a new form fails until a code is typed or passed in.
        m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QStringLiteral("bez nazwy"), 0),
                                      QStringLiteral("Nazwa"), 60, true};
        RejestrujKontrolki(&m);
    }
    // Counts instead of calling the base, so a test can check how many refreshes its saves caused.
    void Refresh() override { ++odswiezenia; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    int odswiezenia = 0;
};

class TfrTestDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrTestDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
    {
        edTekst = edytor("edTekst");
        lcMainGroupControls->addItem(
            new vyn::widgets::LayoutItem(QStringLiteral("lciTekst"), QStringLiteral("Tekst"), edTekst));
    }

    void PrzypiszKontrolki() override
    {
        TvynDbControlLinks2 m;
        m[QStringLiteral("TEKST")] = {new TvynDbControl2(edTekst, QStringLiteral("domyślny"), 0),
                                      QStringLiteral("Tekst"), 0, true};
        RejestrujKontrolki(&m);
    }
    int SprawdzPoprawnosc() override { return walidacja; }

    vyn::widgets::TextEdit *edTekst = nullptr;
    // Static because the opener creates the dialog itself: a test has to choose the result before
    // an instance exists.
    static inline int walidacja = 1;
};

// A dependent list of T_FORMY showing its key (hidden), KOD and FK_MSZ.
class TfmTestLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    explicit TfmTestLstZal(TvynMap<QString> params) : TxfmListaZalezna(std::move(params), {}, nullptr)
    {
        cxgrMain->show();
        // ID comes first and so is column 0, which klucze and biezacy read although the column is
        // hidden.
        for (const char *pole : {"ID", "KOD", "FK_MSZ"}) {
            vyn::widgets::GridColumnSpec k;
            k.name = QStringLiteral("tvMain") + QString::fromLatin1(pole);
            k.field = QString::fromLatin1(pole);
            k.visible = qstrcmp(pole, "ID") != 0;
            tvMain->addColumn(k);
        }
        rdMain->ForceOrder = QStringLiteral("ID");
    }

    QList<int> klucze() const
    {
        QList<int> out;
        for (int r = 0; r < tvMain->rowCount(); ++r)
            out << tvMain->value(r, 0).toInt();
        return out;
    }
    int biezacy() const { return tvMain->value(tvMain->focusedRow(), 0).toInt(); }
};

}   // namespace forms_test
