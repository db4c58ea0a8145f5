import QtTest 1.15
TestCase { name: "todo"; function test_todo() { skip("todo") } }
