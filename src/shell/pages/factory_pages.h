#pragma once

#include "factory/ice_factory.h"
#include "shell/page.h"

namespace shell {

/// Offers the timed mode and the free mode.
class FactoryModePage final : public Page {
public:
    explicit FactoryModePage(Recipe& root);
};

/// Hosts one run of the factory, and the help panel that holds its clock.
class FactoryGamePage final : public Page {
public:
    explicit FactoryGamePage(Recipe& root);

    std::string piece() const override { return factory::IceFactory::pieceName; }

private:
    void openHelp();
    void closeHelp();

    engine::Node& help_;
    factory::IceFactory run_;
};

}  // namespace shell
