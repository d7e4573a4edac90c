// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrWyborPracownikow: the calendars' worker chooser, a row "Pracownicy" under the calendar's
// buttons. edFk_Prc shows "Wybierz pracowników" or "<n> pracowników"; its first button opens the
// workers' list to choose several, the second clears the choice. The choice (whole positive keys
// only) is kept in a layout as PRC_IDS of USTAWIENIA and limits a column by IN.

#include "pkgXViews_export.h"
#include "uvynSql.h"

#include <QString>
#include <QWidget>
#include <map>

class QHBoxLayout;
class QLabel;
class TxfmKalendarzBazowy;
using TAppMapa = std::map<QString, QString>;
namespace vyn::rtl {
class IniFile;
}
namespace vyn::widgets {
class ButtonEdit;
}

class PKGXVIEWS_EXPORT TxfrWyborPracownikow : public QWidget
{
    Q_OBJECT
public:
    // Placed under `kalendarz`'s buttons; `dodatkowe` are further parameters of the workers' list.
    TxfrWyborPracownikow(TxfmKalendarzBazowy &kalendarz, TAppMapa dodatkowe = {});
    ~TxfrWyborPracownikow() override;

    static const QString &BezWyboru();

    // The chosen keys, comma-separated; empty when none is chosen.
    const QString &Ids() const { return m_ids; }
    bool Wybrani() const { return !m_ids.isEmpty(); }
    // `kolumna` IN (the choice); nothing when none is chosen.
    void Warunek(TvynConditions &warunki, const QString &kolumna) const;
    // Button 0 chooses, any other clears. False when the list was closed without a choice.
    bool Przycisk(int button);
    void Zapisz(vyn::rtl::IniFile *ini) const;
    // True when the layout names workers; an empty or unusable key clears the keys, the text stays.
    bool Wczytaj(vyn::rtl::IniFile *ini);
    // Adds `w` to the row after the chooser.
    void Dodaj(QWidget *w);

    QLabel *laPracownicy = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prc = nullptr;

private:
    void ustaw(const QString &ids);

    TAppMapa m_dodatkowe;
    QHBoxLayout *m_uklad = nullptr;
    QString m_ids;
};
