#include "app/automation/clock_queries.h"
#include "app/automation/field_queries.h"
#include "app/automation/generic_queries.h"
#include "app/automation/query_registry.h"
#include "app/automation/story_queries.h"

namespace gb::app {

const QueryRegistry& queries() {
    // One call per part of the game that answers queries, in the order --help lists them.
    static const QueryRegistry registry = [] {
        QueryRegistry r;
        add_generic_queries(r);
        add_field_queries(r);
        add_clock_queries(r);
        add_story_queries(r);
        return r;
    }();
    return registry;
}

}  // namespace gb::app
