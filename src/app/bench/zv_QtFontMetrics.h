#pragma once
// Measures texts in Helvetica 14 (fontconfig maps it to a face with the same metrics).

#include "records/zv_Platform.h"

#include <QFont>

class zv_QtFontMetrics : public zv_FontMetrics {
public:
    zv_QtFontMetrics();
    zv_Size measure(const std::string& utf8) override;

private:
    QFont font_;
};
