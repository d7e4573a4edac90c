// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOkresDlg.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"

#include <QLabel>

namespace {

vyn::widgets::DateEdit *edycjaDaty(const char *nazwa)
{
    auto *d = vyn::widgets::createEditorAs<vyn::widgets::DateEdit>(
        std::make_shared<vyn::widgets::EditItem>(QString::fromLatin1(nazwa), vyn::widgets::EditKind::Date));
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setFixedWidth(100);
    return d;
}

} // namespace

TfrOkresDlg::TfrOkresDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOkresDlg"));
    stxTytul->setText(QStringLiteral(" ·OKRES· "));
    stxTytul->adjustSize();
    dtOd = edycjaDaty("dtOd");
    dtDo = edycjaDaty("dtDo");
    using vyn::widgets::LayoutItem;
    lcMainGroupControls->addItem(new LayoutItem(QStringLiteral("lciOd"), QStringLiteral("Od"), dtOd));
    lcMainGroupControls->addItem(new LayoutItem(QStringLiteral("lciDo"), QStringLiteral("Do"), dtDo));
    resize(350, 161);
}

TfrOkresDlg::~TfrOkresDlg() = default;

void TfrOkresDlg::PrzypiszKontrolki()
{
    const QDateTime dzis = AppData ? AppData->Data : QDateTime::currentDateTime();
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    m[QStringLiteral("DATA_OD")] = {new TvynDbControl2(dtOd, QString(), dzis), opis, -1, true};
    m[QStringLiteral("DATA_DO")] = {new TvynDbControl2(dtDo, QString(), dzis), opis, -1, true};
    RejestrujKontrolki(&m);
}

int TfrOkresDlg::SprawdzPoprawnosc()
{
    const QDate od = vyn::rtl::StrToDateDef(AppLog::vynValue(Wartosci, QStringLiteral("DATA_OD")), QDate());
    const QDate do_ = vyn::rtl::StrToDateDef(AppLog::vynValue(Wartosci, QStringLiteral("DATA_DO")), QDate());
    if (od > do_) {
        AppIF->Kom(QStringLiteral("Data początkowa nie może być późniejsza od końcowej !"), vynKmn::kmnInformacja);
        return -1;
    }
    if (Wartosci)
        Wartosci->emplace(QStringLiteral("DATA_OD-1"), vyn::rtl::DateToStr(od.addDays(-1)));
    return 1;
}
