// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCatPola.h"

#include "uAppInterface.h"
#include "uCatEdytory.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynTable.h"

namespace w = vyn::widgets;

namespace cat {

QWidget *Pola::Kontrolka(const QString &kolumna) const
{
    return WMapie(kontrolki, kolumna);
}

TvynComboBoxId2 *Pola::Lista(const QString &kolumna) const
{
    return WMapie(listy, kolumna);
}

TvynEditId2 *Pola::Wybor(const QString &kolumna) const
{
    return WMapie(wybory, kolumna);
}

QWidget *Pola::Utworz(const QString &kolumna, Rodzaj rodzaj, const QString &nazwa, const QString &etykieta,
                      const std::vector<std::pair<int, QString>> &pozycje, int przyciski)
{
    QWidget *k = nullptr;
    switch (rodzaj) {
    case Rodzaj::Tekst: k = vyn::views::Edytor<w::TextEdit>(nazwa, w::EditKind::Text); break;
    case Rodzaj::Memo: k = vyn::views::Edytor<w::MemoEdit>(nazwa, w::EditKind::Memo); break;
    case Rodzaj::Liczba: k = vyn::views::Edytor<w::CalcEdit>(nazwa, w::EditKind::Calc); break;
    case Rodzaj::Ck:
    case Rodzaj::CkOdwr:
        k = vyn::views::Edytor<w::CheckBoxEdit>(
            nazwa, w::EditKind::CheckBox, [&](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = etykieta; });
        break;
    case Rodzaj::Radio:
        k = vyn::views::Edytor<w::RadioGroupEdit>(nazwa, w::EditKind::RadioGroup, [&](w::EditProperties &e) {
            for (const auto &[wartosc, opis] : pozycje)
                e.choices.push_back(w::EditChoice{wartosc, opis, -1});
        });
        break;
    case Rodzaj::Wybor:
        k = vyn::views::Edytor<w::ButtonEdit>(nazwa, w::EditKind::ButtonEdit,
                                              [&](w::EditProperties &e) { e.buttons.resize(std::size_t(przyciski)); });
        break;
    case Rodzaj::Combo: k = vyn::views::Edytor<w::ComboBoxEdit>(nazwa, w::EditKind::ComboBox); break;
    case Rodzaj::Etykieta: k = vyn::views::Edytor<w::LabelEdit>(nazwa, w::EditKind::Label); break;
    }
    kontrolki[kolumna] = k;
    return k;
}

TvynDbControl2 *Pola::Wiazanie(const QString &kolumna, Rodzaj rodzaj, const QString &d)
{
    QWidget *k = Kontrolka(kolumna);
    switch (rodzaj) {
    case Rodzaj::Tekst: return new TvynDbControl2(static_cast<w::TextEdit *>(k), d, 0);
    case Rodzaj::Memo: return new TvynDbControl2(static_cast<w::MemoEdit *>(k), d, 0);
    case Rodzaj::Liczba: return new TvynDbControl2(static_cast<w::CalcEdit *>(k), d, 0);
    case Rodzaj::Ck:
        return new TvynDbControl2(static_cast<w::CheckBoxEdit *>(k), TAppInterface::CheckBoxStd, d == u'1');
    case Rodzaj::CkOdwr:
        return new TvynDbControl2(static_cast<w::CheckBoxEdit *>(k), TAppInterface::CheckBoxInv, false);
    case Rodzaj::Radio: return new TvynDbControl2(static_cast<w::RadioGroupEdit *>(k), d.toInt());
    case Rodzaj::Etykieta: return new TvynDbControl2(static_cast<w::LabelEdit *>(k), d);
    case Rodzaj::Wybor: {
        auto *wybor = new TvynEditId2(static_cast<w::ButtonEdit *>(k), d);
        wybory[kolumna] = wybor;
        return wybor;
    }
    case Rodzaj::Combo: {
        auto *lista = new TvynComboBoxId2(static_cast<w::ComboBoxEdit *>(k), d, false);
        listy[kolumna] = lista;
        return lista;
    }
    }
    return nullptr;
}

void Pola::UstawZrodla(const Zrodlo *zrodla, std::size_t ile, QWidget *owner)
{
    for (std::size_t i = 0; i < ile; ++i) {
        const Zrodlo &z = zrodla[i];
        TvynView *widok = nullptr;
        if (AppIF)
            widok = z.widok ? static_cast<TvynView *>(AppIF->Views.Val(z.identyfikator))
                            : static_cast<TvynView *>(AppIF->Tables.Val(z.identyfikator));
        if (!widok || !*z.pokaz)
            continue;
        QString warunek;
        if (qstrcmp(z.warunek, kWarianty) == 0) {
            warunek = TLog::Warianty(z.identyfikator, owner);
        } else if (*z.warunek) {
            const TvynRecord r{{QLatin1String(z.warunek), QLatin1String(z.wartosc)}};
            warunek = widok->MakeWhere(&r, QString());
        }
        const QString kolumna = QLatin1String(z.kolumna);
        if (TvynComboBoxId2 *lista = Lista(kolumna))
            lista->SetView(widok, QLatin1String(z.pokaz), warunek, QLatin1String(z.kolejnosc));
        if (TvynEditId2 *wybor = Wybor(kolumna))
            wybor->SetView(widok, QLatin1String(z.pokaz), QString());
    }
}

}   // namespace cat
