// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSlownikMszEdc.h"

#include "LayoutGroup.h"
#include "uMchFormularz.h"

namespace {

using vyn::widgets::EditKind;

// Turns a table of field descriptions into an edit form in two steps: the constructor creates an
// editor for each row, and PrzypiszKontrolki later binds those editors to their columns. The
// vectors m_pola and m_edytory run in parallel, so row i describes editor i. The kind of a field
// decides the name prefix, the widget class and the binding in three separate switches, which have
// to agree. Plain text is what each switch falls back to.
const char *przedrostek(TfrSlownikMszEdc::TRodzajPola rodzaj)
{
    switch (rodzaj) {
    case TfrSlownikMszEdc::rpMemo: return "me";
    case TfrSlownikMszEdc::rpUkryte: return "lb";
    // Quantities share the prefix of memos, so a memo and a quantity in one table need different
    // names.
    case TfrSlownikMszEdc::rpIlosc: return "me";
    case TfrSlownikMszEdc::rpWynik: return "rg";
    case TfrSlownikMszEdc::rpTekst: break;
    }
    return "ed";
}

vyn::widgets::RadioGroupEdit *wynik(const QString &nazwa)
{
    return mch::Edytor<vyn::widgets::RadioGroupEdit>(nazwa, EditKind::RadioGroup, [](vyn::widgets::EditProperties &e) {
        for (const auto &[wartosc, opis] : {std::pair{0, "Nieokreślony"}, {1, "Pozytywny"}, {2, "Negatywny"}})
            e.choices.push_back(vyn::widgets::EditChoice{wartosc, QString::fromUtf8(opis), -1});
        // Three columns put the three choices side by side in one row.
        e.extra[QStringLiteral("Columns")] = QStringLiteral("3");
    });
}

QWidget *utworz(const TfrSlownikMszEdc::TPole &p)
{
    // Derived forms look an editor up by this name: a text field Nazwa becomes edNazwa, which
    // TfrAwrEdc searches for.
    const QString nazwa = QLatin1String(przedrostek(p.rodzaj)) + QLatin1String(p.nazwa);
    switch (p.rodzaj) {
    case TfrSlownikMszEdc::rpMemo: return mch::Edytor<vyn::widgets::MemoEdit>(nazwa, EditKind::Memo);
    case TfrSlownikMszEdc::rpUkryte: return mch::Edytor<vyn::widgets::LabelEdit>(nazwa, EditKind::Label);
    case TfrSlownikMszEdc::rpIlosc: return mch::Kalkulator(nazwa, "cxerIlosc");
    case TfrSlownikMszEdc::rpWynik: return wynik(nazwa);
    case TfrSlownikMszEdc::rpTekst: break;
    }
    return mch::Edytor<vyn::widgets::TextEdit>(nazwa, EditKind::Text);
}

// The casts are unchecked and rely on utworz having made that very class for the same kind. A new
// kind needs a case in both functions, or its editor is created and bound as plain text.
TvynDbControl2 *wiazanie(const TfrSlownikMszEdc::TPole &p, QWidget *edytor)
{
    switch (p.rodzaj) {
    case TfrSlownikMszEdc::rpMemo:
        return new TvynDbControl2(static_cast<vyn::widgets::MemoEdit *>(edytor), QString(), 0);
    case TfrSlownikMszEdc::rpUkryte:
        return new TvynDbControl2(static_cast<vyn::widgets::LabelEdit *>(edytor), QString());
    case TfrSlownikMszEdc::rpIlosc:
        return new TvynDbControl2(static_cast<vyn::widgets::CalcEdit *>(edytor), QStringLiteral("0"), 0);
    case TfrSlownikMszEdc::rpWynik: return new TvynDbControl2(static_cast<vyn::widgets::RadioGroupEdit *>(edytor), 0);
    case TfrSlownikMszEdc::rpTekst: break;
    }
    return new TvynDbControl2(static_cast<vyn::widgets::TextEdit *>(edytor), QString(), 0);
}

}   // namespace

TfrSlownikMszEdc::TfrSlownikMszEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params,
                                   QWidget *owner, std::vector<TPole> pola, const char *tytulDodawania,
                                   const char *tytulEdycji)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_pola(std::move(pola))
{
    // The loop reads m_pola because pola has been moved from. The rows hold bare pointers, so
    // their strings must live until PrzypiszKontrolki has used them; string literals do.
    for (const TPole &p : m_pola) {
        QWidget *edytor = utworz(p);
        m_edytory.push_back(edytor);
        auto *pozycja = mch::Pozycja(lcgMainControls, QLatin1String(p.nazwa), QString::fromUtf8(p.etykieta), edytor);
        // A hidden item keeps its editor, which is still bound to its column like the visible
        // ones.
        if (p.rodzaj == rpMemo)
            pozycja->setFillsVertically(true);
        else if (p.rodzaj == rpUkryte)
            pozycja->hide();
        else if (p.rodzaj == rpWynik)
            pozycja->setCaptionVisible(false);
    }
    mch::UstawTytul(this, QString::fromUtf8(edycja ? tytulEdycji : tytulDodawania));
}

void TfrSlownikMszEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 linki;
    for (std::size_t i = 0; i < m_pola.size(); ++i) {
        const TPole &p = m_pola[i];
        // The links are keyed by column, so a column may stand in the table only once: a second
        // row would replace the link of the first.
        linki[QLatin1String(p.kolumna)] = {wiazanie(p, m_edytory[i]), QString::fromUtf8(p.opis ? p.opis : p.etykieta),
                                           p.dlugosc, p.wlaczona};
    }
    RejestrujKontrolki(&linki);
}

#include "moc_ufrSlownikMszEdc.cpp"
