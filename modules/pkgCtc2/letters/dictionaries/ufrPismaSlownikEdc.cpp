// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPismaSlownikEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uPismaSlowniki.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// Edits one record of a letter dictionary: its name, its parent in the same dictionary and, where
// the descriptor has one, a description. The constructor builds the editors, PrzypiszKontrolki
// binds them to columns, and WczytajWartosci adjusts the collected values. The parent's binding,
// m_rodzic, is shared with the button handler, which changes the parent through it and not through
// the editor's text.
const QString kNazwa = QStringLiteral("NAZWA");

}   // namespace

TfrPismaSlownikEdc::TfrPismaSlownikEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params,
                                       QWidget *owner, const TSlownikPism &slownik)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_slownik(slownik)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    // With the identifier "MI_PGR" this gives "PGR", and the form is named "frPgrEdc".
    const QString nazwa = QString::fromLatin1(m_slownik.identyfikator + 3);
    setObjectName(QStringLiteral("fr") + nazwa.left(1) + nazwa.mid(1).toLower() + u"Edc");
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    edRodzic = Edytor<w::ButtonEdit>(QString::fromLatin1(m_slownik.poleRodzica), w::EditKind::ButtonEdit, 2);
    edRodzic->setFocusPolicy(Qt::ClickFocus);   // skipped by the Tab key
    const QString etykieta = QString::fromUtf8(m_slownik.etykietaRodzica);
    // The order of the Pozycja calls differs on purpose: the name leads where there is a
    // description, the parent leads where there is none.
    if (m_slownik.opis) {
        Pozycja(lcgMainHeaderControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
        Pozycja(lcgMainHeaderControls, QStringLiteral("Rodzic"), etykieta, edRodzic);
        meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
        Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    } else {
        Pozycja(lcgMainHeaderControls, QStringLiteral("Rodzic"), etykieta, edRodzic);
        Pozycja(lcgMainHeaderControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    }
    stxTytul->setText(QString::fromUtf8(edycja ? m_slownik.tytulEdycji : m_slownik.tytulNowego));
    stxTytul->adjustSize();
    connect(edRodzic, &w::EditorWidget::buttonClicked, this, [this](int i) { edRodzicPropertiesButtonClick(i); });
}

TfrPismaSlownikEdc::~TfrPismaSlownikEdc() = default;

void TfrPismaSlownikEdc::PrzypiszKontrolki()
{
    // Null until this point, so the parent's buttons must not be handled before the controls are
    // bound.
    m_rodzic = new TvynEditId2(edRodzic, QStringLiteral("0"));
    TvynDbControlLinks2 linki;
    linki[kNazwa] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("Nazwa"), 100, true};
    // meOpis exists only where the dictionary has a description; without it no OPIS column is
    // bound.
    if (meOpis)
        linki[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 1000, true};
    linki[QString::fromLatin1(m_slownik.rodzic)] = {m_rodzic, QString::fromUtf8(m_slownik.etykietaRodzica), 10, true};
    RejestrujKontrolki(&linki);
    // The parent is a record of the same dictionary, so its name is looked up in the dictionary's
    // own table.
    m_rodzic->SetView(AppIF->Tables.Val(m_slownik.numer), kNazwa, QString());
}

void TfrPismaSlownikEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    const auto it = wartosci->find(QString::fromLatin1(m_slownik.rodzic));
    // An empty or non-numeric text converts to 0 and becomes NULL just as "0" does, while "17"
    // stays. A column missing from the map is not added.
    if (it != wartosci->end() && it->second.toInt() < 1)
        it->second = QStringLiteral("_@NULL");
}

void TfrPismaSlownikEdc::edRodzicPropertiesButtonClick(int przycisk)
{
    // Index 1 clears; every other index opens the picking list.
    if (przycisk == 1) {
        m_rodzic->SetNullId(QString());
        return;
    }
    TAppMapa params{{QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")}};
    const int rodzic = vyn::views::Wybierz(m_slownik.numer, params, this);
    // Zero or less means nothing was picked, and the parent already set is kept.
    if (rodzic > 0)
        m_rodzic->ChangeId(rodzic);
}

TfrPgrEdc::TfrPgrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrPismaSlownikEdc(indeks, edycja, id, wartosci, params, owner, kGrupyPism)
{}

TfrPsrEdc::TfrPsrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrPismaSlownikEdc(indeks, edycja, id, wartosci, params, owner, kRodzajeSzablonow)
{}
