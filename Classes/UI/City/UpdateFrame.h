// The screen that downloads a resource package.
#pragma once

#include <string>

#include "UIKit/BaseFrame.h"

class UpdateFrame : public BaseFrame {
public:
    static UpdateFrame* Instance();
    static UpdateFrame* m_pThis;

    void Init();
    void InitPackageUrl(const std::string& packageUrl, const std::string& packageVersion,
                        const std::string& versionUrl);
};
