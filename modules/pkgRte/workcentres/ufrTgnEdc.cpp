// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrTgnEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uRtePomoc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>
#include <QPushButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Edits one work-centre type and, for a new one, also asks how many work centres to create. The
// constructor builds the editors, PrzypiszKontrolki wraps them, and AfterCreate attaches the
// machine and group tables to the wrappers. On saving, WczytajWartosci collects the values; the
// count travels apart from them, in the form's parameters. m_gniazda is the opposite of edycja and
// switches everything about that count.
TfrTgnEdc::TfrTgnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_gniazda(!edycja)
{
    setObjectName(QStringLiteral("frTgnEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    cbFk_Gpc = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Gpc"), w::EditKind::ComboBox);
    // Two buttons, whose indexes 0 and 1 edFk_MszButtonClick tells apart.
    edFk_Msz = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Msz"), w::EditKind::ButtonEdit, 2);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    meIloscGniazd = vyn::views::Kalkulator(QStringLiteral("meIloscGniazd"), "cxerIloscCalkowita");
    // Four characters allow counts up to 9999; the starting value of 1 applies if the user leaves
    // the field alone.
    meIloscGniazd->setMaxLength(4);
    meIloscGniazd->setValue(1);
    btDodajGprc = new QPushButton(QStringLiteral("Dodaj"), this);
    btDodajGprc->setObjectName(QStringLiteral("btDodajGprc"));

    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    auto *grupa = new w::LayoutGroup(QStringLiteral("lcgGrupa"), w::LayoutGroup::Horizontal);
    Pozycja(grupa, QStringLiteral("Fk_Gpc"), QStringLiteral("Grupa pracowników"), cbFk_Gpc);
    Pozycja(grupa, QStringLiteral("DodajGprc"), QString(), btDodajGprc)->setCaptionVisible(false);
    lcgMainControls->addItem(grupa);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Msz"), QStringLiteral("Domyślna maszyna"), edFk_Msz);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis)->setFillsVertically(true);
    lcgGniazda = new w::LayoutGroup(QStringLiteral("lcgGniazda"), w::LayoutGroup::Horizontal);
    Pozycja(lcgGniazda, QStringLiteral("IloscGniazd"), QStringLiteral("Utwórz"), meIloscGniazd);
    auto *koniec = new QLabel(QStringLiteral("gniazd produkcyjnych"), this);
    koniec->setObjectName(QStringLiteral("laGniazd"));
    Pozycja(lcgGniazda, QStringLiteral("Gniazd"), QString(), koniec)->setCaptionVisible(false);
    lcgMainControls->addItem(lcgGniazda);
    // The row is built in both modes and merely hidden when editing, so meIloscGniazd exists
    // either way.
    w::LayoutGroup::setItemVisible(this, lcgGniazda->objectName(), m_gniazda);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA TYPU GNIAZDA · ") : QStringLiteral(" · NOWY TYP GNIAZDA · "));
    connect(edFk_Msz, &w::EditorWidget::buttonClicked, this, &TfrTgnEdc::edFk_MszButtonClick);
    connect(btDodajGprc, &QPushButton::clicked, this, [this] { btDodajGprcClick(); });
}

TfrTgnEdc::~TfrTgnEdc() = default;

void TfrTgnEdc::PrzypiszKontrolki()
{
    // kZero makes a missing machine read as "0", the value WczytajWartosci looks for when it
    // writes null.
    m_maszyna = new TvynEditId2(edFk_Msz, rte::kZero);
    m_grupa = new TvynComboBoxId2(cbFk_Gpc, QString(), false);
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_TGN_MSZ")] = {m_maszyna, QStringLiteral("Domyslna maszyna"), 0, true};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 500, true};
    m[QStringLiteral("FK_GPC")] = {m_grupa, QStringLiteral("Grupa pracowników"), 10, true};
    RejestrujKontrolki(&m);
}

void TfrTgnEdc::AfterCreate()
{
    if (AppIF) {
        // The tables are attached here rather than in PrzypiszKontrolki, which must have run first
        // because both pointers are used unchecked.
        m_maszyna->SetView(vyn::views::Tabela(IDX("MI_MSZ")), rte::kKod, QStringLiteral("BRAK"));
        m_grupa->SetView(vyn::views::Tabela(IDX("MI_GPRC")), rte::kKod, QString(), QString());
    }
    TxfrEdycja::AfterCreate();
}

void TfrTgnEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // The base call collects the registered controls' values, so the machine correction has to
    // follow it or it would have nothing to work on.
    TxfrEdycja::WczytajWartosci(wartosci);
    // The count is not one of the registered record fields, so it goes into Params and not into
    // wartosci. When an existing type is edited the key is not written.
    if (m_gniazda && Params)
        (*Params)[QStringLiteral("_ILOSC_GNIAZD")] = meIloscGniazd->text();
    // A machine key of "0" becomes the null marker, while a real key such as "12" passes
    // unchanged.
    if (AppLog::vynValue(wartosci, QStringLiteral("FK_TGN_MSZ")) == rte::kZero)
        (*wartosci)[QStringLiteral("FK_TGN_MSZ")] = QStringLiteral("_@NULL");
}

void TfrTgnEdc::edFk_MszButtonClick(int przycisk)
{
    if (!m_maszyna)
        return;
    // Index 1 clears the machine; any other index goes on to the selection list.
    if (przycisk == 1) {
        m_maszyna->SetNullId();
        return;
    }
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), rte::kJeden}};
    // A result of 0 or less means nothing was picked, and the current machine stays.
    const int id = vyn::views::Wybierz(IDX("MI_MSZ"), p, this);
    if (id > 0)
        m_maszyna->ChangeId(id);
}

void TfrTgnEdc::btDodajGprcClick()
{
    const int n = IDX("MI_GPRC");
    // The form is looked up by index in Edits, so its presence is checked before Val is called.
    if (!AppIF || !AppIF->Edits.Exs(n) || !m_grupa)
        return;
    TAppMapa params, wartosci;
    // Passing false with key 0 opens the form for a new record, and the fresh maps keep this
    // form's own values and parameters out of it.
    const int id = AppIF->Edits.Val(n)(n, false, rte::kZero, &params, &wartosci, this);
    if (id > 0) {
        // The list was read before the new group existed, so it is refilled first; only then can
        // the new key be found in it.
        m_grupa->Fill();
        m_grupa->ChangeId(id);
    }
}
