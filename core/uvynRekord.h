// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynRekord: a record (field name -> value) that travels among the named objects of a parameter
// map under "#REKORD". Created by TvynParametry only.

#include "uvynMap.h"
#include "vyncore16_export.h"

#include <QObject>
#include <QVariant>

class VYNCORE16_EXPORT TvynRekord : public QObject
{
    Q_OBJECT

public:
    explicit TvynRekord(const TvynMap<QVariant> &rekord);
    ~TvynRekord() override;

    TvynMap<QVariant> Rekord;
};
