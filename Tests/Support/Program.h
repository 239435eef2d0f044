// A child program that lives no longer than this object, and whose output can be read.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class Program {
public:
    // A Java program that loads our libraries gets the sanitizers' runtime when this test has one. Any other program
    // runs as it is: under the runtime some tools cannot even start, a debugger among them.
    enum class Kind { Native, Java };

    // The first word is looked up on PATH. Its output goes to `log` when one is named, and otherwise into a pipe
    // that readLine() reads.
    explicit Program(std::vector<std::string> words, const std::filesystem::path& log = {}, Kind kind = Kind::Native);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    // Ends it with SIGTERM, and kills it if it has not ended ten seconds later, unless it has already been waited for.
    ~Program();

    // The rest of the next line that starts like this; empty once the output has ended.
    std::string readLine(std::string_view start = "");

    // Its process id; 0 once it has been waited for.
    pid_t id() const { return m_id; }

    // Its status as waitpid tells it.
    int wait();
    bool isRunning();

private:
    pid_t m_id = 0;
    int m_status = -1;
    int m_output = -1;
};
