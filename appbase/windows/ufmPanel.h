// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPanel: the frame of MI_PANEL. Its upper panel (Panel1) holds a presentation that a registry
// action builds: the action named by the string parameter ZDEFINIOWANA_PREZENTACJA, run as the frame
// is made, or else TARVO_PREZENTACJA_REJESTRATORY, run when the frame is shown. Either receives the
// object OWNER = Panel1; an action nobody registered leaves the panel empty.
//     IF->ActReg(QStringLiteral("MI_<n>_FRAME_CREATE"), vynNew<TvynFrameCreator<TfmPanel>>());

#include "pkgAppBase_export.h"
#include "uvynFrame.h"

#include <QString>
#include <map>

class QToolButton;

class PKGAPPBASE_EXPORT TfmPanel : public TvynFrame
{
    Q_OBJECT

public:
    // The embedded-list form: numbers and map are not used; the default presentation.
    TfmPanel(int logIndeks, int sqlIndeks, std::map<QString, QString> *params, QWidget *owner);
    // The frame-creator form; a named presentation is built at once.
    TfmPanel(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // Without a named presentation: TITLE " · RCP · " unless the parameters hold one.
    void AfterCreate() override;
    // Without a named presentation: runs TARVO_PREZENTACJA_REJESTRATORY.
    void OnShow() override;

    void sbDostawcyDodajClick() {}

    QString NazwaPrezentacji() const { return m_prezentacja; }

    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QToolButton *sbDostawcyEdytuj = nullptr;
    QToolButton *sbDostawcyDodaj = nullptr;

private:
    void zbuduj();
    void uruchomPrezentacje(const QString &akcja);

    QString m_prezentacja;
};
