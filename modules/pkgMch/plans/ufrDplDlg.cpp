// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDplDlg.h"

#include "Convert.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

const QString kOd = QStringLiteral("DATA_OD");
const QString kDo = QStringLiteral("DATA_DO");

w::DateEdit *edytorDaty(const QString &nazwa)
{
    return mch::Edytor<w::DateEdit>(nazwa, w::EditKind::Date);
}

} // namespace

TfrDplDlg::TfrDplDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frDplDlg"));
    stxTytul->setText(QStringLiteral(" ·WYBIERZ OKRES ·"));
    stxTytul->adjustSize();
    dtOd = edytorDaty(QStringLiteral("dtOd"));
    mch::Pozycja(lcMainGroupControls, QStringLiteral("Od"), QStringLiteral("Od"), dtOd);
    dtDo = edytorDaty(QStringLiteral("dtDo"));
    mch::Pozycja(lcMainGroupControls, QStringLiteral("Do"), QStringLiteral("Do"), dtDo);
}

TfrDplDlg::~TfrDplDlg() = default;

void TfrDplDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[kOd] = {new TvynDbControl2(dtOd, QString()), QStringLiteral("opis..."), -1, true};
    m[kDo] = {new TvynDbControl2(dtDo, QString()), QStringLiteral("opis..."), -1, true};
    RejestrujKontrolki(&m);
}

int TfrDplDlg::SprawdzPoprawnosc()
{
    const QDate od = vyn::rtl::StrToDate(AppLog::vynValue(Wartosci, kOd));
    const QDate do_ = vyn::rtl::StrToDate(AppLog::vynValue(Wartosci, kDo));
    if (od.isValid() && do_.isValid() && od > do_) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Data początkowa nie może być późniejsza od końcowej !"), vynKmn::kmnInformacja);
        return -1;
    }
    return 1;
}
