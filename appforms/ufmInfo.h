// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmInfo: the information panel of MI_INFO. It gathers three lists of the maintenance plug-in on
// one page: the failure reports and the service orders side by side, the user's notifications
// under them. Each list comes from its list-frame creator (AppIF->fmLista); a creator that is
// missing or makes no list frame leaves its group empty.
//     IF->ActReg(QStringLiteral("MI_<n>_FRAME_CREATE"), vynNew<TvynFrameCreator<TfmInfo>>());

#include "pkgXTarvo_export.h"
#include "uvynFrame.h"

#include <map>

class QSplitter;
namespace vyn::widgets {
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

class PKGXTARVO_EXPORT TfmInfo : public TvynFrame
{
    Q_OBJECT

public:
    using TAppMapa = std::map<QString, QString>;

    // The list-frame creator's form; the parameters are kept (a title passed there wins).
    TfmInfo(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmInfo(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmInfo() override;

    // The title " · PANEL INFORMACYJNY · " unless "TITLE" is there (even empty); the three lists.
    void AfterCreate() override;

    vyn::widgets::LayoutGroup *lcgSzg = nullptr;
    vyn::widgets::LayoutGroup *lcgSrw = nullptr;
    vyn::widgets::LayoutGroup *lcgPwd = nullptr;
    QSplitter *lcSplitterItem1 = nullptr;
    vyn::widgets::LayoutItem *lciSzg = nullptr;
    vyn::widgets::LayoutItem *lciSrw = nullptr;
    vyn::widgets::LayoutItem *lciPwd = nullptr;

private:
    void zbuduj();
};
