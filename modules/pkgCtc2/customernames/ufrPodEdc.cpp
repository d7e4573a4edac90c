// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPodEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uKntPola.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;
using knt_pola::Rodzaj;
using knt_pola::Wiazanie;

namespace {

// The bound columns: column, control, kind, default, length, editable, description.
constexpr Wiazanie kWiazaniaNazwy[] = {
    {"KOD", "edKod", Rodzaj::Tekst, "", 35, true, "Kod"},
    {"NAZWA", "edNazwa", Rodzaj::Tekst, "", 100, true, "Nazwa"},
    {"UZYJ_NAZWY_ODBIORCY", "ckUzyjNazwyOdbiorcy", Rodzaj::Flaga, "0", 10, true, knt_pola::kOpis},
    {"FK_POD_PRD", "laFk_Pod_Prd", Rodzaj::Etykieta, "", 10, false, "Asortyment"},
    {"FK_POD_KNT", "laFk_Pod_Knt", Rodzaj::Etykieta, "", 10, false, "Odbiorca"},
};

}   // namespace

// Makes the five controls from the binding table: three are placed in the main group, two stay
// hidden. PrzypiszKontrolki later binds the same controls to their columns, so each pointer has to
// be set here first.
TfrPodEdc::TfrPodEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frPodEdc"));
    // Rows of the table are picked by position: 2 is the flag, 0 the code, 1 the name, 3 and 4 the
    // labels. Moving a row means changing these numbers and the array in PrzypiszKontrolki.
    ckUzyjNazwyOdbiorcy = qobject_cast<w::CheckBoxEdit *>(
        knt_pola::Edytor(kWiazaniaNazwy[2], QStringLiteral("Użyj kod i nazwę asortymentu odbiorcy"), false));
    edKod = qobject_cast<w::TextEdit *>(knt_pola::Edytor(kWiazaniaNazwy[0], QString(), false));
    edNazwa = qobject_cast<w::TextEdit *>(knt_pola::Edytor(kWiazaniaNazwy[1], QString(), false));
    lciZmiana = Pozycja(lcgMainControls, QStringLiteral("Zmiana"), QStringLiteral(" "), ckUzyjNazwyOdbiorcy);
    lciKod = Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod u odbiorcy"), edKod);
    lciNazwa = Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa u odbiorcy"), edNazwa);
    laFk_Pod_Prd = qobject_cast<w::LabelEdit *>(knt_pola::Edytor(kWiazaniaNazwy[3], QString(), false));
    laFk_Pod_Knt = qobject_cast<w::LabelEdit *>(knt_pola::Edytor(kWiazaniaNazwy[4], QString(), false));
    // The labels get no layout item, so the form is made their parent by hand; that also makes it
    // delete them.
    for (QWidget *etykieta : {static_cast<QWidget *>(laFk_Pod_Prd), static_cast<QWidget *>(laFk_Pod_Knt)}) {
        etykieta->setParent(this);
        etykieta->hide();
    }
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    // A client area of 393 by 240 at least, wider when the title needs it.
    lcgMainControls->setMinimumSize(393, 120);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA POWIĄZANIA ASORTYMENTU Z ODBIORCĄ · ")
                                       : QStringLiteral(" · NOWE POWIĄZANIE ASORTYMENTU Z ODBIORCĄ· "));
}

TfrPodEdc::~TfrPodEdc() = default;

void TfrPodEdc::PrzypiszKontrolki()
{
    // In the order of kWiazaniaNazwy, not of the layout, because the loop pairs the two by index:
    // i = 2 joins UZYJ_NAZWY_ODBIORCY to the check box. A row added to the table needs its control
    // at the same place here.
    QWidget *const kontrolki[] = {edKod, edNazwa, ckUzyjNazwyOdbiorcy, laFk_Pod_Prd, laFk_Pod_Knt};
    TvynDbControlLinks2 linki;
    for (std::size_t i = 0; i < std::size(kWiazaniaNazwy); ++i) {
        const Wiazanie &b = kWiazaniaNazwy[i];
        // The row's default goes into the binding, "0" for the flag and empty text for the others;
        // length and editability come from the same row.
        linki[QLatin1String(b.kolumna)] = {knt_pola::Powiazanie(b, kontrolki[i], QLatin1String(b.domyslna)),
                                           QString::fromUtf8(b.opis), b.dlugosc, b.edytowalna};
    }
    RejestrujKontrolki(&linki);
}
