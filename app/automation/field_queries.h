#pragma once
// The queries the field answers: gold, the island last entered, the hero's mode, the
// fishing, the bag's slots and the fish book.
namespace gb::app {

class QueryRegistry;
void add_field_queries(QueryRegistry& registry);

}  // namespace gb::app
