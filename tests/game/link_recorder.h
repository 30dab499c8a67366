#pragma once
// A stand-in for a component the field controller reaches by named methods: it answers the
// given plain methods and int-argument methods and writes each call as "label:Method" or
// "label:Method(argument)" into a trace shared with other recorders, so the order across links shows.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace gb::game::test {

using LinkTrace = std::vector<std::string>;

class LinkRecorder : public gb::Component {
public:
    LinkRecorder(LinkTrace& trace, std::string label, std::initializer_list<const char*> plain,
                 std::initializer_list<const char*> with_int)
        : Component("LinkRecorder"), trace_(trace), label_(std::move(label)) {
        for (const char* method : plain)
            bind_method(method, [this, method] { trace_.push_back(label_ + ":" + method); });
        for (const char* method : with_int)
            bind_method_int(method, [this, method](int argument) {
                trace_.push_back(label_ + ":" + method + "(" + std::to_string(argument) + ")");
            });
    }

private:
    LinkTrace& trace_;
    std::string label_;
};

// Adds a recorder on an object of its own.
inline LinkRecorder& AddRecorder(gb::Engine& engine, LinkTrace& trace, const std::string& label,
                                 std::initializer_list<const char*> plain,
                                 std::initializer_list<const char*> with_int = {}) {
    return engine.create_object(label).add_component<LinkRecorder>(trace, label, plain, with_int);
}

}  // namespace gb::game::test
